// Preloaded into rookcount by moved_output.py. Each write to standard error is logged, its byte
// count a line of writes.log, so that a message can be seen to go in one write. At the first
// write to another descriptor (the result file), the file's name is given to another file:
// ture.out becomes ture.moved, and a new ture.out holds "another file"; that write then takes
// half of what it is given, and every later one fails as on a full disk.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

constexpr char OTHER[] = "another file";

extern "C" ssize_t write(int fd, const void* from, size_t size) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  static int log = -1;
  static bool moved = false;
  if (fd == STDERR_FILENO) {
    if (log < 0) log = open("writes.log", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%zu\n", size);
    if (log >= 0 && length > 0) real(log, line, static_cast<size_t>(length));
    return real(fd, from, size);
  }
  if (fd < STDERR_FILENO || fd == log) return real(fd, from, size);
  if (moved) {
    errno = ENOSPC;
    return -1;
  }
  moved = true;
  std::rename("ture.out", "ture.moved");
  const int other = open("ture.out", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (other >= 0) {
    real(other, OTHER, std::strlen(OTHER));
    close(other);
  }
  return real(fd, from, size / 2);
}
