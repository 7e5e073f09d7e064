// One translation written to both targets, in either order and more than
// once: each output is what a translation of its own would give.
#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "backend/ExpressionSurvey.h"
#include "cvc5backend/ScriptWriter.h"
#include "resolver/TranslateBenchmark.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string resourcesDir() {
  std::string file = __FILE__;
  return file.substr(0, file.rfind("tests/unit/backend")) + "resources/smt-backend/";
}

CountingPtr<Resolver::Benchmark> translate(const std::string &input,
                                           SMTBackend::ExpressionSurvey *survey) {
  std::FILE *stream = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
  auto benchmark = Resolver::translateBenchmark(stream, survey);
  std::fclose(stream);
  return benchmark;
}

std::string defaultOutput(const CountingPtr<Resolver::Benchmark> &benchmark) {
  SMTBackend::AxiomTemplates templates(resourcesDir());
  std::FILE *target = std::tmpfile();
  SMTBackend::BenchmarkWriter(templates, target, benchmark).write();
  std::string text(static_cast<std::size_t>(std::ftell(target)), '\0');
  std::rewind(target);
  text.resize(std::fread(text.data(), 1, text.size(), target));
  std::fclose(target);
  return text;
}

std::string script(const CountingPtr<Resolver::Benchmark> &benchmark) {
  return Cvc5Backend::ScriptWriter(nullptr, benchmark).script();
}

TEST(SharedTranslation, EitherTargetLeavesTheBenchmarkForTheOther) {
  const std::string inputs[] = {
      // Bool as data and in a set, so reflection rewrites declarations and
      // adds its sort, constants and axioms
      "(benchmark b :logic FiniteSetWithCard :extrafuns ((a Int) (s (Set Bool)) (f Bool Int)"
      " (q Bool)) :assumption (in (= a (f q)) s) :formula (= (f q) (f (in q s))))",
      // term and formula lets, which let elimination replaces
      "(benchmark b :logic FiniteSetWithCard :extrafuns ((a Int) (s (Set Int)) (q Bool))"
      " :assumption (let ((x (+ a 1))) (let ((y (insert x s))) (in a y)))"
      " :formula (let ((p (in a s))) (and p q)))",
      // a macro with a let in its body, whose axiom the cvc5 target writes
      // as a definition
      "(benchmark b :logic FiniteSetWithCard :extrafuns ((a Int)"
      " (twice ((x Int)) (let ((y (+ x x))) y))) :formula (= (twice a) 4))",
  };
  for (const std::string &input : inputs) {
    for (const bool surveyed : {false, true}) {
      SMTBackend::ExpressionSurvey survey, ownSurvey;
      const std::string expectedOutput = defaultOutput(translate(input, &ownSurvey));
      const std::string expectedScript = script(translate(input, nullptr));

      const auto benchmark = translate(input, surveyed ? &survey : nullptr);
      const std::size_t assumptions = benchmark->assumptions.size();
      const auto formula = benchmark->formula;
      EXPECT_EQ(defaultOutput(benchmark), expectedOutput) << input;
      EXPECT_EQ(script(benchmark), expectedScript) << input;
      EXPECT_EQ(defaultOutput(benchmark), expectedOutput) << input;
      EXPECT_EQ(script(benchmark), expectedScript) << input;
      EXPECT_EQ(benchmark->assumptions.size(), assumptions) << input;
      EXPECT_EQ(benchmark->formula, formula) << input;
    }
  }
}

} // namespace
