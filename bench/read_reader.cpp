// The shared reader alone: reads n, m and the 3m integers of the arcs through it, from
// bellmanford.in, or from standard input when the argument is "-", and writes their count and
// sum to standard output (so that nothing is optimised away), to be timed beside the input floor.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <iostream>
#include <string_view>

#include "batchio.h"

int main(int argc, char** argv) {
  const bool piped = argc > 1 && std::string_view(argv[1]) == "-";
  OpenFiles("read_reader", piped ? nullptr : "bellmanford.in", nullptr);
  std::int64_t count = 2, sum = ReadInt({"the vertex count"});
  std::int32_t m = ReadInt({"the arc count"});
  sum += m;
  // as shortpath reads them: many at a time where they are plain, one at a time where not
  const Range any[] = {{INT32_MIN, INT32_MAX}};
  std::int32_t values[3 * 128];
  for (std::int64_t left = 3 * std::int64_t{m}; left > 0;) {
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(std::size(values), left));
    std::size_t got = ReadPlain(values, wanted, any, 0);
    if (got < wanted) values[got++] = ReadInt({"an arc"});  // a token that only ReadInt takes
    for (std::size_t k = 0; k < got; ++k) sum += values[k];
    count += static_cast<std::int64_t>(got);
    left -= static_cast<std::int64_t>(got);
  }
  std::cout << count << ' ' << sum << '\n';
}
