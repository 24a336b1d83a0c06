// The shared reader alone: reads n, m and the 3m integers of the arcs from bellmanford.in
// through it, and writes their count and sum to standard output (so that nothing is optimised
// away), to be timed beside the input floor.
#include <cstdint>
#include <iostream>

#include "batchio.h"

int main() {
  OpenFiles("read_reader", "bellmanford.in", nullptr);
  std::int64_t count = 2, sum = ReadInt({"the vertex count"});
  std::int32_t m = ReadInt({"the arc count"});
  sum += m;
  for (std::int64_t i = 0; i < 3 * std::int64_t{m}; ++i, ++count) sum += ReadInt({"an arc"});
  std::cout << count << ' ' << sum << '\n';
}
