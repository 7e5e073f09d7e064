#include "resolver/TranslateBenchmark.h"

#include "parser/Parser.h"
#include "resolver/ParseTreeTranslator.h"
#include "resolver/TranslationException.h"

#include <exception>
#include <string>

namespace Resolver {

namespace {

// Translates each attribute as soon as it is parsed, while its parse tree
// is still in the caches, and frees that tree at once. The result must be
// what translating after the whole parse would give: a syntax error
// anywhere wins over any translation error, and nothing translation writes
// may appear when the parse fails. So its warnings are held, and after a
// failure the remaining attributes are only parsed.
class AttributeTranslation : public BenchmarkReceiver {
public:
  AttributeTranslation(Benchmark &benchmark, TranslationObserver *observer, std::string *warningsTo)
      : benchmark(benchmark), observer(observer), warningsTo(warningsTo) {
    translator.heldWarnings = &warnings;
    translator.beginAttributes(benchmark);
  }

  void benchmarkName(std::string name) override { benchmark.name = std::move(name); }

  void attribute(Attribute *attribute) override {
    if (!failure) {
      try {
        const std::size_t assumptionsBefore = benchmark.assumptions.size();
        const bool formulaBefore = bool(benchmark.formula);
        translator.processAttribute(attribute);
        if (observer) {
          for (std::size_t i = assumptionsBefore; i < benchmark.assumptions.size(); ++i)
            observer->assumptionTranslated(benchmark, i);
          if (!formulaBefore && benchmark.formula)
            observer->formulaTranslated(benchmark);
        }
      } catch (...) {
        failure = std::current_exception();
      }
    }
    disposeSubtree(attribute);
  }

  // After a complete parse: the held warnings, then the first failure.
  void finish() {
    if (warningsTo)
      *warningsTo += warnings;
    else
      std::fwrite(warnings.data(), 1, warnings.size(), stderr);
    if (failure)
      std::rethrow_exception(failure);
    translator.finishAttributes();
  }

private:
  Benchmark &benchmark;
  TranslationObserver *observer;
  std::string *warningsTo;
  ParseTreeTranslator translator;
  std::string warnings;
  std::exception_ptr failure;
};

} // namespace

CountingPtr<Benchmark> translateBenchmark(FILE *input) {
  return translateBenchmark(input, nullptr);
}

CountingPtr<Benchmark> translateBenchmark(FILE *input, TranslationObserver *observer,
                                          const std::string &inputName, std::string *warnings) {
  CountingPtr<Benchmark> benchmark = new Benchmark();
  AttributeTranslation translation(*benchmark, observer, warnings);
  if (!parseBenchmark(input, translation, inputName))
    throw TranslationException("Parsing failed");
  translation.finish();
  return benchmark;
}

} // namespace Resolver
