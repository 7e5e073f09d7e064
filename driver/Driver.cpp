#include "driver/Driver.h"

#include "driver/ResourcesDirectory.h"
#include "parser/Parser.h"
#include "resolver/TranslationException.h"

#include <cstdio>

namespace {

constexpr const char *kBanner = "The Tarnwick pre-processor, version 2009-09-08\n";
constexpr const char *kWebAddress = "(https://tarnwick.example.org)\n";

// Translation is only parsing until the translator exists; it reports every
// failure, a failed parse included, as a TranslationException.
void translateInput(FILE *input) {
  BenchmarkC *benchmark = parseBenchmark(input);
  if (!benchmark)
    throw Resolver::TranslationException("Parsing failed");
  delete benchmark;
}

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

  try {
    translateInput(input);
  } catch (const Resolver::TranslationException &error) {
    std::fprintf(stderr, "Error: %s\n", error.what());
    return 1;
  }
  return 0;
}
