#include "solve/MemoryExhaustion.h"

#include <csignal>

#include <sys/stat.h>

namespace Solve {

namespace {

std::string mebibytes(std::uint64_t bytes) {
  return std::to_string((bytes + (1u << 19)) >> 20) + " MiB";
}

bool isSignalOfAFailedAllocation(int signal) {
  return signal == SIGSEGV || signal == SIGABRT || signal == SIGBUS;
}

} // namespace

std::string memoryExhaustion(const StageEnd &end, const std::string &program,
                             std::uint64_t limitBytes) {
  if (limitBytes == 0 || !end.ended || !end.bySignal || !isSignalOfAFailedAllocation(end.code))
    return std::string();
  std::string limit = "the limit of " + mebibytes(limitBytes);
  if (end.peakResidentBytes >= limitBytes / 2)
    return mebibytes(end.peakResidentBytes) + " resident under " + limit;
  struct stat file;
  if (::stat(program.c_str(), &file) == 0 && static_cast<std::uint64_t>(file.st_size) > limitBytes)
    return "its program (" + mebibytes(static_cast<std::uint64_t>(file.st_size)) +
           ") is larger than " + limit;
  return std::string();
}

} // namespace Solve
