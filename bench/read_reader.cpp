// The shared reader alone: reads n, m and the 3m integers of the arcs through it, from
// bellmanford.in, or from standard input when the argument is "-", and writes their count and
// sum to standard output (so that nothing is optimised away), to be timed beside the input floor.
#include <cstdint>
#include <iostream>
#include <string_view>

#include "batchio.h"

int main(int argc, char** argv) {
  const bool piped = argc > 1 && std::string_view(argv[1]) == "-";
  OpenFiles("read_reader", piped ? nullptr : "bellmanford.in", nullptr);
  std::int64_t count = 2, sum = ReadInt({"the vertex count"});
  std::int32_t m = ReadInt({"the arc count"});
  sum += m;
  for (std::int64_t i = 0; i < 3 * std::int64_t{m}; ++i, ++count) sum += ReadInt({"an arc"});
  std::cout << count << ' ' << sum << '\n';
}
