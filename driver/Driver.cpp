#include "driver/Driver.h"

#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "backend/ExpressionSurvey.h"
#include "driver/PlainAllocation.h"
#include "driver/ResourcesDirectory.h"
#include "resolver/TranslateBenchmark.h"
#include "resolver/TranslationException.h"

#include <cstdio>
#include <memory>
#include <new>

#include <sys/stat.h>

namespace {

constexpr const char *kBanner = "The Tarnwick pre-processor, version 2009-09-08\n";
constexpr const char *kWebAddress = "(https://tarnwick.example.org)\n";

// The output of a benchmark is a little longer than its input; the size of
// an input that is a regular file, 0 for anything else.
std::size_t inputFileSize(std::FILE *input) {
  struct stat status;
  if (fstat(fileno(input), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
    return 0;
  return static_cast<std::size_t>(status.st_size);
}

// What the back end needs for one run.
struct BackEnd {
  explicit BackEnd(CountingPtr<Resolver::Benchmark> benchmark)
      : writer(templates, stdout, std::move(benchmark)) {}

  SMTBackend::AxiomTemplates templates;
  SMTBackend::BenchmarkWriter writer;
};

} // namespace

int runDriver(int argc, char **argv) {
  std::fputs(kBanner, stderr);
  std::fflush(stderr);
  std::fputs(kWebAddress, stderr);
  std::fflush(stderr);

  resourcesDirectory =
      resourcesDirectoryFor(argc > 0 && argv[0] ? argv[0] : "", runningExecutablePath());

  // The input stays open until the process ends.
  FILE *input = stdin;
  if (argc < 2) {
    std::fputs("Reading from stdin ...\n", stderr);
  } else {
    input = std::fopen(argv[1], "r");
    if (!input) {
      std::fputs("Error opening input file.\n", stderr);
      return 1;
    }
  }

  CountingPtr<Resolver::Benchmark> benchmark;
  // Looks at each expression as it is translated, so that reflection can
  // skip what it would give back unchanged.
  SMTBackend::ExpressionSurvey survey;
  try {
    benchmark = Resolver::translateBenchmark(input, &survey);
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
    // The back end and the benchmark it holds are left to the end of the
    // process: freeing the millions of objects of a large benchmark one by
    // one only delays the exit, which returns all of their memory at once.
    // Sanitizer builds free them, so that the leak checks still see every
    // object.
    auto *backEnd = new BackEnd(std::move(benchmark));
    std::unique_ptr<BackEnd> freedOnReturn(kPlainAllocation ? backEnd : nullptr);
    backEnd->writer.out.reserve(inputFileSize(input) / 4 * 5);
    backEnd->writer.write();
  } catch (const std::bad_alloc &) {
    std::fputs("Error: Out of memory while writing the output benchmark\n", stderr);
    return 1;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "Error: %s\n", error.what());
    return 1;
  }
  return 0;
}
