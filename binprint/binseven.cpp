// binseven: writes the binary digits of seven (111, no line end) to standard output.
#include <iostream>
#include <sstream>

#include "B2.h"
#include "batchio.h"

int main() {
  OpenFiles("binseven", nullptr, nullptr);
  std::ostringstream digits;  // B2 writes to standard output's stream; it is sent in one go
  std::streambuf* standardOutput = std::cout.rdbuf(digits.rdbuf());
  B2(7);
  std::cout.rdbuf(standardOutput);  // before digits goes, as std::cout outlives it
  WriteOutput(digits.view());
}
