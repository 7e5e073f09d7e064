// The whole pipeline on arbitrary bytes: scanning, parsing, translation, reflection, let
// elimination and printing. Every input ends in a translation error or in an output that the
// SMT-LIB 1.2 reader of the converter accepts, and the same input gives the same output again,
// also when a survey of the translation lets the writer skip what it would not change. The
// script of the cvc5 target is written for every input that translates, as a sequence of
// balanced S-expressions ending in (check-sat) (exit), the same each time.
#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "backend/ExpressionSurvey.h"
#include "backend/OutputIdentifiers.h"
#include "converter/Converter.h"
#include "cvc5backend/ScriptWriter.h"
#include "fuzz/MemoryStream.h"
#include "resolver/TranslateBenchmark.h"
#include "resolver/TranslationException.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The output text, or nothing when the input is rejected.
std::optional<std::string> translate(const std::uint8_t *data, std::size_t size, bool surveyed) {
  FILE *input = Fuzz::openMemoryStream(data, size);
  if (!input)
    std::abort();
  SMTBackend::ExpressionSurvey survey;
  CountingPtr<Resolver::Benchmark> benchmark;
  try {
    benchmark = Resolver::translateBenchmark(input, surveyed ? &survey : nullptr);
  } catch (const Resolver::TranslationException &) {
    fclose(input);
    return std::nullopt;
  }
  fclose(input);

  char *text = nullptr;
  std::size_t length = 0;
  FILE *output = open_memstream(&text, &length);
  if (!output)
    std::abort();
  bool written = true;
  {
    SMTBackend::AxiomTemplates templates(TARNWICK_FUZZ_TEMPLATES);
    SMTBackend::BenchmarkWriter writer(templates, output, benchmark);
    if (surveyed)
      writer.survey = &survey;
    try {
      writer.write();
    } catch (const SMTBackend::NameClashException &) {
      written = false; // two input names would share one output name: refused, not a fault
    }
  }
  fclose(output);
  std::string result(text, length);
  free(text);
  if (!written) {
    if (!result.empty())
      std::abort(); // a refused benchmark writes nothing
    return std::nullopt;
  }
  return result;
}

// The cvc5 target's script, or nothing when the input is rejected.
std::optional<std::string> script(const std::uint8_t *data, std::size_t size) {
  FILE *input = Fuzz::openMemoryStream(data, size);
  if (!input)
    std::abort();
  CountingPtr<Resolver::Benchmark> benchmark;
  try {
    benchmark = Resolver::translateBenchmark(input, nullptr);
  } catch (const Resolver::TranslationException &) {
    fclose(input);
    return std::nullopt;
  }
  fclose(input);
  return Cvc5Backend::ScriptWriter(nullptr, benchmark).script();
}

// Parentheses balance outside comments and quoted symbols, and the script ends as it must.
bool wellFormed(const std::string &text) {
  long depth = 0;
  bool comment = false, quoted = false;
  for (char c : text) {
    if (comment) {
      comment = c != '\n';
    } else if (quoted) {
      quoted = c != '|';
    } else if (c == ';') {
      comment = true;
    } else if (c == '|') {
      quoted = true;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth < 0) {
      return false;
    }
  }
  return depth == 0 && !quoted && text.ends_with("(check-sat)\n(exit)\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::optional<std::string> native = script(data, size);
  if (native && (!wellFormed(*native) || script(data, size) != native))
    std::abort(); // a script that is cut short, or that depends on something else
  std::optional<std::string> output = translate(data, size, false);
  if (!output)
    return 0;
  if (!Converter::convert(*output).ok)
    std::abort(); // the output is not a well-formed SMT-LIB 1.2 benchmark
  if (translate(data, size, true) != output)
    std::abort(); // the output depends on something other than the input, or the survey misled
  return 0;
}
