// splice_feed FILE: writes FILE to standard output, a pipe, by splice(2): the kernel moves the
// file's cached pages into the pipe without copying them through this process. Timed behind it,
// a reader pays for the pipe itself and not for a feeder that copies every byte twice, as cat
// does (at 10,000,000 arcs cat alone takes longer than the shared reader takes on the file).
// Where splice is refused (standard output is not a pipe), it copies with read and write.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr size_t PIECE = 1 << 20;

bool Copy(int in) {
  static char buffer[PIECE];
  for (;;) {
    const ssize_t got = read(in, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) return false;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(STDOUT_FILENO, buffer + done, static_cast<size_t>(got - done));
      if (put < 0) return false;
      done += put;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: splice_feed FILE\n");
    return 2;
  }
  const int in = open(argv[1], O_RDONLY);
  if (in < 0) {
    std::perror(argv[1]);
    return 1;
  }
  for (bool first = true;; first = false) {
    const ssize_t moved = splice(in, nullptr, STDOUT_FILENO, nullptr, PIECE, SPLICE_F_MORE);
    if (moved == 0) return 0;
    if (moved < 0) {
      if (first && errno == EINVAL) return Copy(in) ? 0 : 1;
      std::perror("splice_feed");
      return 1;
    }
  }
}
