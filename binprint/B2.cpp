#include "B2.h"

#include <iostream>

// The recursion nests once per binary digit of |x|: at most 32 deep, for -2147483648. Halving
// and the remainder are both exact for every 32-bit value, the smallest included.
void B2(std::int32_t x) {
  if (x == 0) return;
  B2(x / 2);
  std::cout << x % 2;
}
