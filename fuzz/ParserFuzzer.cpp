// Scanner and parser on arbitrary bytes: every input either yields a tree or a null result,
// the tree is destroyed without a leak whatever its shape, and the answer does not depend on
// where the scanner's block refills fall.
#include "fuzz/MemoryStream.h"
#include "parser/ParseTree.h"
#include "parser/Parser.h"

#include <cstdlib>
#include <memory>

namespace {

bool parses(const std::uint8_t *data, std::size_t size) {
  FILE *stream = Fuzz::openMemoryStream(data, size);
  if (!stream)
    std::abort();
  std::unique_ptr<BenchmarkC> tree(parseBenchmark(stream));
  fclose(stream);
  return tree != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  bool plain = parses(data, size);
  std::vector<std::uint8_t> shifted = Fuzz::withRefillInside(data, size);
  if (parses(shifted.data(), shifted.size()) != plain)
    std::abort(); // filler before the benchmark must not change whether it parses
  return 0;
}
