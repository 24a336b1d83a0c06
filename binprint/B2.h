// Binary digit writer shared by binshift and binseven.
#pragma once

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

// Writes the remainders of repeated truncating division of x by 2 to standard output, most
// significant first, run together with no line end. Each remainder takes the sign of x, so a
// negative x writes 0 and -1 (two characters each). Zero writes nothing at all.
void B2(std::int32_t x);

// What write() sends to standard output's stream (B2's digits, say), collected rather than
// written, so that a printer can send its whole output in one go and check that it arrived.
template <class Write>
std::string Collected(Write write) {
  std::ostringstream text;
  std::streambuf* standardOutput = std::cout.rdbuf(text.rdbuf());
  write();
  std::cout.rdbuf(standardOutput);  // before text goes, as std::cout outlives it
  return std::move(text).str();
}
