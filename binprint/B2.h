// Binary digit writer shared by binshift and binseven.
#pragma once

#include <cstdint>

// Writes the remainders of repeated truncating division of x by 2 to standard output, most
// significant first, run together with no line end. Each remainder takes the sign of x, so a
// negative x writes 0 and -1 (two characters each). Zero writes nothing at all.
void B2(std::int32_t x);
