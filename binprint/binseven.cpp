// binseven: writes the binary digits of seven (111, no line end) to standard output.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "B2.h"

int main() {
  B2(7);
  if (!std::cout.flush() || std::fflush(stdout) != 0) {
    std::cerr << "binseven: cannot write standard output: " << std::strerror(errno) << '\n';
    return EXIT_FAILURE;
  }
}
