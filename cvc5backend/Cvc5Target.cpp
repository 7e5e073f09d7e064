#include "cvc5backend/Cvc5Target.h"

#include "cvc5backend/ScriptWriter.h"
#include "cvc5backend/Skolemization.h"

#include <optional>

namespace Cvc5Backend {

namespace {

class Cvc5Writer final : public TargetWriter {
public:
  Resolver::TranslationObserver *translationObserver() override { return nullptr; }

  void write(std::FILE *target, CountingPtr<Resolver::Benchmark> benchmark,
             std::size_t inputBytes) override {
    writer.emplace(target, withWitnessConstants(std::move(benchmark)));
    // The script is a little longer than its input, most of it assertions.
    writer->reserve(inputBytes / 4 * 5);
    writer->write();
  }

private:
  std::optional<ScriptWriter> writer;
};

} // namespace

std::unique_ptr<TargetWriter> makeCvc5Writer(const WriterSettings &) {
  return std::make_unique<Cvc5Writer>();
}

} // namespace Cvc5Backend
