// Scanner and parser on arbitrary bytes: every input either yields a tree or a null result,
// and the tree is destroyed without a leak, whatever its shape.
#include "fuzz/MemoryStream.h"
#include "parser/ParseTree.h"
#include "parser/Parser.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FILE *stream = Fuzz::openMemoryStream(data, size);
  if (!stream)
    return 0;
  std::unique_ptr<BenchmarkC> tree(parseBenchmark(stream));
  fclose(stream);
  return 0;
}
