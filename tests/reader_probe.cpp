// reader_probe: reads integers through the shared reader until it fails, from reader.in when
// built with PROBE_FILE defined and otherwise from standard input, writing each on a line of
// standard output as it goes. Every run ends in the reader's message: at a bad token, or at the
// end of the input.
//
// Built with PROBE_PLAIN defined, it takes them as the programs that read records do: many at a
// time (ReadPlain), as fields of records of three whose second is in -99900..99900 (FIELDS), and
// one at a time (ReadInt, with the field's range) where ReadPlain stops short. It asks for 1 to
// 9 at a time in turn, so that every count of tokens is asked for at every place.
#include <climits>
#include <cstdio>

#include "batchio.h"

#ifdef PROBE_FILE
constexpr const char* INPUT = "reader.in";
#else
constexpr const char* INPUT = nullptr;  // standard input
#endif

constexpr Expected AN_INTEGER{.what = "an integer", .asToken = "an integer"};

#ifdef PROBE_PLAIN
constexpr Range FIELDS[] = {{INT32_MIN, INT32_MAX}, {-99900, 99900}, {INT32_MIN, INT32_MAX}};
#endif

int main() {
  OpenFiles("reader_probe", INPUT, nullptr);
#ifdef PROBE_PLAIN
  std::int32_t values[9];
  for (std::size_t field = 0, ask = 1;; ask = ask % 9 + 1) {
    const std::size_t got = ReadPlain(values, ask, FIELDS, field);
    if (got > ask) {
      std::printf("took %zu integers of the %zu asked for\n", got, ask);
      return 2;
    }
    for (std::size_t k = 0; k < got; ++k) std::printf("%d\n", values[k]);  // exit flushes
    field = (field + got) % 3;
    if (got < ask) {  // a token that only ReadInt takes
      std::printf("%d\n", ReadInt(AN_INTEGER, FIELDS[field].low, FIELDS[field].high));
      field = (field + 1) % 3;
    }
  }
#else
  while (true) std::printf("%d\n", ReadInt(AN_INTEGER));  // exit flushes
#endif
}
