#include "backend/AufliaTarget.h"

#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "backend/ExpressionSurvey.h"

#include <optional>

namespace SMTBackend {

namespace {

class AufliaWriter final : public TargetWriter {
public:
  explicit AufliaWriter(const WriterSettings &settings) : templates(settings.resourcesDirectory) {}

  Resolver::TranslationObserver *translationObserver() override { return &survey; }

  void write(std::FILE *target, CountingPtr<Resolver::Benchmark> benchmark,
             std::size_t inputBytes) override {
    writer.emplace(templates, target, std::move(benchmark));
    // The output is a little longer than its input.
    writer->out.reserve(inputBytes / 4 * 5);
    writer->write();
  }

private:
  ExpressionSurvey survey;
  AxiomTemplates templates;
  std::optional<BenchmarkWriter> writer;
};

} // namespace

std::unique_ptr<TargetWriter> makeAufliaWriter(const WriterSettings &settings) {
  return std::make_unique<AufliaWriter>(settings);
}

} // namespace SMTBackend
