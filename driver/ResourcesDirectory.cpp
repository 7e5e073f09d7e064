#include "driver/ResourcesDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

std::string resourcesDirectory;

namespace {

constexpr const char *kResourcesSuffix = "/resources/smt-backend/";

// The part before the last separator, or nothing if there is none.
bool folderOf(const std::string &path, std::string &folder) {
  std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos)
    return false;
  folder = path.substr(0, separator);
  return true;
}

} // namespace

std::string resourcesDirectoryFor(const std::string &programPath,
                                  const std::string &executablePath) {
  std::string folder;
  if (folderOf(programPath, folder) || folderOf(executablePath, folder))
    return folder + kResourcesSuffix;
  // Nothing to go by: look in the current folder.
  return std::string(kResourcesSuffix + 1);
}

namespace {

bool isDirectory(const std::string &path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::string locateResourcesDirectory(const std::string &programPath,
                                     const std::string &executablePath) {
  std::string besideProgram = resourcesDirectoryFor(programPath, executablePath);
  if (isDirectory(besideProgram) || executablePath.empty())
    return besideProgram;
  std::string besideExecutable = resourcesDirectoryFor(executablePath, std::string());
  return isDirectory(besideExecutable) ? besideExecutable : besideProgram;
}

std::string runningExecutablePath() {
  std::vector<char> path(4096);
  for (;;) {
    ssize_t size = readlink("/proc/self/exe", path.data(), path.size());
    if (size < 0)
      return std::string();
    if (static_cast<std::size_t>(size) < path.size())
      return std::string(path.data(), static_cast<std::size_t>(size));
    path.resize(path.size() * 2);
  }
}
