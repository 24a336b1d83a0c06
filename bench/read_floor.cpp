// The input floor: reads bellmanford.in whole and parses every integer in it, the least any
// one-pass program must do. Writes the count and the sum of the integers to standard output, so
// that the parsing cannot be optimised away.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

int main() {
  std::ifstream fin("bellmanford.in");
  std::string in;
  char chunk[1 << 16];
  while (fin.read(chunk, sizeof chunk) || fin.gcount() > 0) in.append(chunk, fin.gcount());
  const char* p = in.data();
  const char* end = p + in.size();
  std::int64_t count = 0, sum = 0;
  while (true) {
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    if (p == end) break;
    if (*p == '+') ++p;
    std::int32_t value = 0;
    auto result = std::from_chars(p, end, value);
    if (result.ec != std::errc()) return 1;
    p = result.ptr;
    ++count;
    sum += value;
  }
  std::cout << count << ' ' << sum << '\n';
}
