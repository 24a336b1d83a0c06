// binshift: reads a value v and a shift count s from standard input and writes three lines to
// standard output: v in binary, v shifted left by s in binary, and 1 shifted left by s in decimal,
// the last with no line end. Shifts are 32-bit and use only the low five bits of s.
#include <cstdint>
#include <iostream>

#include "B2.h"
#include "batchio.h"

namespace {

std::int32_t v, s;  // the value and the shift count

}  // namespace

int main() {
  OpenFiles("binshift", nullptr, nullptr);
  const Expected integer{.what = "two integers", .asToken = "an integer"};
  v = ReadInt(integer);
  s = ReadInt(integer);
  const std::uint32_t count = static_cast<std::uint32_t>(s) & 31u;
  WriteOutput(Collected([count] {
    B2(v);
    std::cout << '\n';
    B2(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) << count));
    std::cout << '\n' << static_cast<std::int32_t>(1u << count);
  }));
}
