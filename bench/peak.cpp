// peak COMMAND ARGS...: runs the command and writes its peak resident memory, in KiB, and the
// time from starting it to its end, in nanoseconds, as the last line of standard error. A
// child's peak counts the process it was forked from, so the measuring process must be this
// small one and not the script that drives the benchmark; timed here, the command's time leaves
// out the 2 ms or so that the script takes to start this meter and to see it end.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const long long start = Now();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 2;
  const long long took = Now() - start;
  std::fprintf(stderr, "%ld %lld\n", usage.ru_maxrss, took);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
