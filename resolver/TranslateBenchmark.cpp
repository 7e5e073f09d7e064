#include "resolver/TranslateBenchmark.h"

#include "parser/Parser.h"
#include "resolver/ParseTreeTranslator.h"
#include "resolver/TranslationException.h"

#include <memory>

namespace Resolver {

namespace {

struct SubtreeDisposer {
  void operator()(BenchmarkC *root) const { disposeSubtree(root); }
};

} // namespace

CountingPtr<Benchmark> translateBenchmark(FILE *input) {
  std::unique_ptr<BenchmarkC, SubtreeDisposer> root(parseBenchmark(input));
  if (!root)
    throw TranslationException("Parsing failed");
  auto *parsed = static_cast<::Benchmark *>(root.get());
  CountingPtr<Benchmark> benchmark = new Benchmark();
  benchmark->name = parsed->symbol;
  ParseTreeTranslator translator;
  translator.processAttributes(*benchmark, parsed->listAttribute);
  return benchmark;
}

} // namespace Resolver
