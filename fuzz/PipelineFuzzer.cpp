// The whole pipeline on arbitrary bytes: scanning, parsing, translation, reflection, let
// elimination and printing. Every input ends in a translation error or in an output that the
// SMT-LIB 1.2 reader of the converter accepts, and the same input gives the same output again,
// also when a survey of the translation lets reflection skip what it would not change. The
// script of the cvc5 target is written for every input that translates, as a sequence of
// balanced S-expressions ending in (check-sat) (exit), the same each time. Both targets are
// written from one translation, in one order and then in the other: neither may change what
// the other writes.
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

struct Outputs {
  std::string script; // of the cvc5 target
  std::optional<std::string> benchmark; // of the default target; nothing on a name clash
};

// Which target writes first from the one translation.
enum class Order { ScriptFirst, BenchmarkFirst };

// The default target's output, or nothing on a name clash.
std::optional<std::string> writeBenchmark(const CountingPtr<Resolver::Benchmark> &benchmark) {
  char *text = nullptr;
  std::size_t length = 0;
  FILE *output = open_memstream(&text, &length);
  if (!output)
    std::abort();
  bool written = true;
  {
    SMTBackend::AxiomTemplates templates(TARNWICK_FUZZ_TEMPLATES);
    SMTBackend::BenchmarkWriter writer(templates, output, benchmark);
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

// Both targets' outputs, or nothing when the input is rejected.
std::optional<Outputs> translate(const std::uint8_t *data, std::size_t size, bool surveyed,
                                 Order order) {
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
  Outputs outputs;
  if (order == Order::BenchmarkFirst)
    outputs.benchmark = writeBenchmark(benchmark);
  outputs.script = Cvc5Backend::ScriptWriter(nullptr, benchmark).script();
  if (order == Order::ScriptFirst)
    outputs.benchmark = writeBenchmark(benchmark);
  return outputs;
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
  const std::optional<Outputs> outputs = translate(data, size, false, Order::ScriptFirst);
  if (!outputs)
    return 0;
  if (!wellFormed(outputs->script))
    std::abort(); // the script is cut short
  if (outputs->benchmark && !Converter::convert(*outputs->benchmark).ok)
    std::abort(); // the output is not a well-formed SMT-LIB 1.2 benchmark
  const std::optional<Outputs> again = translate(data, size, true, Order::BenchmarkFirst);
  if (!again || again->benchmark != outputs->benchmark)
    std::abort(); // the output depends on something other than the input or the order of the
                  // targets, or the survey misled
  if (again->script != outputs->script)
    std::abort(); // the script depends on something other than the input or the order
  return 0;
}
