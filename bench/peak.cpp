// peak COMMAND ARGS...: runs the command and writes its peak resident memory, in KiB, the peak
// memory charged to it, in KiB, or -1 where that cannot be measured here, the time from starting
// it to its end, and the processor time it took (user and system, its own children's with it),
// both in nanoseconds, as the last line of standard error. A child's peak counts the process it
// was forked from, so the measuring process must be this small one and not the script that
// drives the benchmark; timed here, the command's time leaves out the 2 ms or so that the script
// takes to start this meter and to see it end.
//
// Resident pages are not all the memory a program holds: a huge page of which it gives back a
// part stops counting those pages as resident, but holds all its memory until the rest goes too.
// The memory charged to a control group of the command's own counts it, so the meter makes one
// where the system lets it (a memory controller it may write to, version 1 or 2).
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

long long Nanoseconds(const timeval& time) {
  return time.tv_sec * 1000000000LL + time.tv_usec * 1000LL;
}

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A memory control group made for the command, and the file that holds its peak in bytes; empty
// where none could be made.
struct Group {
  std::string dir, peakFile;
};

Group MakeGroup() {
  std::ifstream own("/proc/self/cgroup");
  for (std::string line; std::getline(own, line);) {
    const auto first = line.find(':'), second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    Group group;
    if (controllers.find("memory") != std::string::npos)
      group = {"/sys/fs/cgroup/memory" + path, "memory.max_usage_in_bytes"};  // version 1
    else if (line.compare(0, 3, "0::") == 0)
      group = {"/sys/fs/cgroup" + path, "memory.peak"};  // version 2
    else
      continue;
    group.dir += "/peak-" + std::to_string(getpid());
    if (mkdir(group.dir.c_str(), 0755) != 0) continue;
    if (access((group.dir + "/" + group.peakFile).c_str(), R_OK) == 0) return group;
    rmdir(group.dir.c_str());
  }
  return {};
}

bool Join(const Group& group, pid_t pid) {
  std::ofstream procs(group.dir + "/cgroup.procs");
  procs << pid << std::flush;
  return static_cast<bool>(procs);
}

long long PeakKiB(const Group& group) {
  std::ifstream file(group.dir + "/" + group.peakFile);
  long long bytes = -1;
  return file >> bytes ? bytes / 1024 : -1;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Group group = MakeGroup();
  int go[2];
  if (pipe(go) != 0) return 2;
  const long long start = Now();
  pid_t child = fork();
  if (child == 0) {
    // waits until it is in the group, so that all it takes is charged there
    close(go[1]);
    char byte;
    if (read(go[0], &byte, 1) != 1) _exit(127);
    close(go[0]);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  close(go[0]);
  if (child > 0 && !group.dir.empty() && !Join(group, child)) group = {};
  if (child < 0 || write(go[1], "", 1) != 1) return 2;
  close(go[1]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) return 2;
  const long long took = Now() - start;
  const long long charged = group.dir.empty() ? -1 : PeakKiB(group);
  if (!group.dir.empty()) rmdir(group.dir.c_str());
  std::fprintf(stderr, "%ld %lld %lld %lld\n", usage.ru_maxrss, charged, took,
               Nanoseconds(usage.ru_utime) + Nanoseconds(usage.ru_stime));
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
