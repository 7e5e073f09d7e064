#include "driver/ResourcesDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr const char *kResourcesSuffix = "/resources/smt-backend/";
constexpr const char *kInstalledSuffix = "/../share/tarnwick/";

// The part before the last separator, or nothing if there is none.
bool folderOf(const std::string &path, std::string &folder) {
  std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos)
    return false;
  folder = path.substr(0, separator);
  return true;
}

// The suffix after the program's folder; with nothing to go by, relative to
// the current folder.
std::string withSuffix(const std::string &programPath, const std::string &executablePath,
                       const char *suffix) {
  std::string folder;
  if (folderOf(programPath, folder) || folderOf(executablePath, folder))
    return folder + suffix;
  return std::string(suffix + 1);
}

} // namespace

std::string resourcesDirectoryFor(const std::string &programPath,
                                  const std::string &executablePath) {
  return withSuffix(programPath, executablePath, kResourcesSuffix);
}

std::string installedResourcesDirectoryFor(const std::string &programPath,
                                           const std::string &executablePath) {
  return withSuffix(programPath, executablePath, kInstalledSuffix);
}

namespace {

bool isDirectory(const std::string &path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::string locateResourcesDirectory(const std::string &programPath,
                                     const std::string &executablePath) {
  const std::string besideProgram = resourcesDirectoryFor(programPath, executablePath);
  std::vector<std::string> candidates = {
      besideProgram, installedResourcesDirectoryFor(programPath, executablePath)};
  if (!executablePath.empty()) {
    candidates.push_back(resourcesDirectoryFor(executablePath, std::string()));
    candidates.push_back(installedResourcesDirectoryFor(executablePath, std::string()));
  }
  for (const std::string &candidate : candidates)
    if (isDirectory(candidate))
      return candidate;
  return besideProgram;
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
