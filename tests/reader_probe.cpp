// reader_probe: reads integers through the shared reader until it fails, from reader.in when
// built with PROBE_FILE defined and otherwise from standard input, writing each on a line of
// standard output as it goes. Every run ends in the reader's message: at a bad token, or at the
// end of the input.
#include <cstdio>

#include "batchio.h"

#ifdef PROBE_FILE
constexpr const char* INPUT = "reader.in";
#else
constexpr const char* INPUT = nullptr;  // standard input
#endif

int main() {
  OpenFiles("reader_probe", INPUT, nullptr);
  while (true)
    std::printf("%d\n", ReadInt({.what = "an integer", .asToken = "an integer"}));  // exit flushes
}
