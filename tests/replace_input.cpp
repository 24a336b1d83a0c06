// Preloaded into shortpath by replaced_input.py: at the program's first read, the name
// bellmanford.in is given to another file, sparse and of 64 GiB, while the program keeps reading
// the file it opened. Whatever it sets aside for the arcs must not come from the name.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

extern "C" ssize_t read(int fd, void* into, size_t room) {
  using Read = ssize_t (*)(int, void*, size_t);
  static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  static bool replaced = false;
  if (!replaced) {
    replaced = true;
    const int other = open("bellmanford.other", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (other >= 0 && ftruncate(other, off_t{64} << 30) == 0 && close(other) == 0)
      std::rename("bellmanford.other", "bellmanford.in");
  }
  return real(fd, into, room);
}
