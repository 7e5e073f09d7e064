#include "solve/ExecutableSearch.h"

#include "driver/ResourcesDirectory.h"

#include <cstdlib>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace Solve {

bool isExecutableFile(const std::string &path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

std::string findProgram(const std::string &name) {
  if (name.empty())
    return std::string();
  if (name.find('/') != std::string::npos)
    return isExecutableFile(name) ? name : std::string();
  const char *searchPath = std::getenv("PATH");
  std::string_view folders = searchPath ? searchPath : "/usr/bin:/bin";
  for (;;) {
    std::size_t colon = folders.find(':');
    std::string_view folder = folders.substr(0, colon);
    // An empty entry stands for the current folder.
    std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
    if (isExecutableFile(candidate))
      return candidate;
    if (colon == std::string_view::npos)
      return std::string();
    folders.remove_prefix(colon + 1);
  }
}

std::string findCompanionProgram(const std::string &name) {
  std::string self = runningExecutablePath();
  std::size_t slash = self.rfind('/');
  if (slash != std::string::npos) {
    std::string beside = self.substr(0, slash + 1) + name;
    if (isExecutableFile(beside))
      return beside;
  }
  return findProgram(name);
}

} // namespace Solve
