#include "driver/Driver.h"

#include "driver/CommandLine.h"
#include "driver/PlainAllocation.h"
#include "driver/ResourcesDirectory.h"
#include "driver/TargetTable.h"
#include "driver/TarnwickOptions.h"
#include "driver/Version.h"
#include "parser/Scanner.h"
#include "resolver/TranslateBenchmark.h"
#include "resolver/TranslationException.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <sys/stat.h>

namespace {

constexpr const char *kBanner = Version::kBannerLine.data();
constexpr const char *kWebAddress = Version::kWebAddressLine.data();

// The size of an input that is a regular file, 0 for anything else.
std::size_t inputFileSize(std::FILE *input) {
  struct stat status;
  if (fstat(fileno(input), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
    return 0;
  return static_cast<std::size_t>(status.st_size);
}

} // namespace

int runDriver(int argc, char **argv) {
  const TarnwickCommandLine parsed = parseTarnwickCommandLine(argc, argv);
  const CommandLine &commandLine = parsed.line;
  // Help, version and the list of targets are the whole output of their
  // runs: no banner, so that standard error stays empty.
  if (commandLine.error.empty() &&
      (commandLine.help || commandLine.version || parsed.listTargets)) {
    const std::string text = commandLine.help      ? helpText(tarnwickProgram())
                             : commandLine.version ? versionLine(tarnwickProgram())
                                                   : targetList();
    if (const int error = writeToStandardOutput(text)) {
      std::fprintf(stderr, "Error: Could not write to standard output: %s\n",
                   std::strerror(error));
      return 1;
    }
    return 0;
  }

  if (!commandLine.quiet) {
    std::fputs(kBanner, stderr);
    std::fflush(stderr);
    std::fputs(kWebAddress, stderr);
    std::fflush(stderr);
  }

  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "Error: %s\n%s\n", commandLine.error.c_str(),
                 usageLine(tarnwickProgram()).c_str());
    return 1;
  }

  const std::string resources =
      locateResourcesDirectory(argc > 0 && argv[0] ? argv[0] : "", runningExecutablePath());

  // The input stays open until the process ends.
  FILE *input = stdin;
  if (!commandLine.inputPath) {
    if (!commandLine.quiet)
      std::fputs("Reading from stdin ...\n", stderr);
  } else {
    input = std::fopen(commandLine.inputPath, "r");
    if (!input) {
      const int reason = errno;
      std::fprintf(stderr, "Error opening input file.\ncannot open %s: %s\n",
                   commandLine.inputPath, std::strerror(reason));
      return 1;
    }
  }

  // The writer and the benchmark it is given are left to the end of the
  // process: freeing the millions of objects of a large benchmark one by one
  // only delays the exit, which returns all of their memory at once.
  // Sanitizer builds free them, so that the leak checks still see every
  // object.
  TargetWriter *writer = nullptr;
  std::unique_ptr<TargetWriter> freedOnReturn;
  CountingPtr<Resolver::Benchmark> benchmark;
  try {
    writer = parsed.target->makeWriter(WriterSettings{resources}).release();
    freedOnReturn.reset(kPlainAllocation ? writer : nullptr);
    benchmark = Resolver::translateBenchmark(input, writer->translationObserver(),
                                             commandLine.inputPath ? commandLine.inputPath
                                                                   : kStandardInputName);
  } catch (const Resolver::TranslationException &error) {
    std::fprintf(stderr, "Error: %s\n", error.what());
    return 1;
  } catch (const std::bad_alloc &) {
    // A benchmark too large for the memory at hand is refused like any
    // other, not ended by an uncaught exception.
    std::fputs("Error: Out of memory while translating the benchmark\n", stderr);
    return 1;
  }

  // The writer holds the whole output until it is complete, so a template
  // that cannot be read, a name clash or a failed write leaves standard
  // output empty and is reported here.
  try {
    writer->write(stdout, std::move(benchmark), inputFileSize(input));
  } catch (const std::bad_alloc &) {
    std::fputs("Error: Out of memory while writing the output benchmark\n", stderr);
    return 1;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "Error: %s\n", error.what());
    return 1;
  }
  return 0;
}
