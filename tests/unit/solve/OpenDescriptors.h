#pragma once

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include <dirent.h>
#include <fcntl.h>

namespace SolveTest {

// The descriptors open in this process, without the one that lists them.
inline std::set<int> openDescriptors() {
  std::set<int> open;
  DIR *folder = ::opendir("/proc/self/fd");
  if (!folder)
    return open;
  while (const dirent *entry = ::readdir(folder))
    if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != ::dirfd(folder))
      open.insert(std::atoi(entry->d_name));
  ::closedir(folder);
  return open;
}

// Those that every child of this process inherits, whatever the code under test does: the
// test's own, given to it without close-on-exec.
inline std::set<int> inheritedDescriptors() {
  std::set<int> inherited;
  for (int fd : openDescriptors())
    if ((::fcntl(fd, F_GETFD) & FD_CLOEXEC) == 0)
      inherited.insert(fd);
  return inherited;
}

// The descriptors in a listing of /proc/self/fd by a child (one number a line) that neither
// are its standard streams nor came to it from the test itself.
inline std::set<int> passedOn(const std::string &listing, const std::set<int> &inherited) {
  std::set<int> passed;
  std::istringstream lines(listing);
  int fd;
  while (lines >> fd)
    if (fd > 2 && !inherited.contains(fd))
      passed.insert(fd);
  return passed;
}

} // namespace SolveTest
