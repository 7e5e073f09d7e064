// The writer reflects its copy of the whole benchmark first and then
// eliminates lets only in the expressions in which reflection met one; a
// failure on the way leaves the target empty; the benchmark given stays as
// it was for the other target.
#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "backend/ExpressionSurvey.h"
#include "backend/Reflection.h"
#include "cvc5backend/ScriptWriter.h"
#include "resolver/TranslateBenchmark.h"
#include "substitutions/LetElimination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string resourcesDir() {
  std::string file = __FILE__;
  return file.substr(0, file.rfind("tests/unit/backend")) + "resources/smt-backend/";
}

CountingPtr<Resolver::Benchmark> translate(const std::string &input,
                                           SMTBackend::ExpressionSurvey *survey = nullptr) {
  std::FILE *stream = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
  auto benchmark = Resolver::translateBenchmark(stream, survey);
  std::fclose(stream);
  return benchmark;
}

const std::string kSets = "(benchmark b :logic FiniteSetWithCard ";

TEST(WriteOrder, LetsLeftOnlyWhereReflectionMetThem) {
  struct Case {
    std::string input;
    std::vector<std::size_t> assumptionsWithLets; // the two reflection axioms come last
    bool formulaWithLets;
  };
  const Case cases[] = {
      // term and formula lets, nested, beside let-free assumptions
      {kSets + ":extrafuns ((a Int) (s (Set Int)) (q Bool))"
               ":assumption (let ((x (+ a 1))) (let ((y (insert x s))) (in a y)))"
               ":assumption (in a s)"
               ":assumption (let ((p (in a s))) (and p q))"
               ":formula (let ((x a)) (= x (card (let ((t s)) t)))))",
       {0, 2},
       true},
      // Bool as data, lets inside subtrees that reflection keeps
      {kSets + ":extrafuns ((a Int) (b (Set Bool)) (f Bool Int) (q Bool))"
               ":assumption (forall ((x Bool) (y Int)) (in (= y (f x)) b))"
               ":assumption (= (f q) (let ((x a)) (+ x 1)))"
               ":assumption (forall ((x Int)) (let ((y x)) (= y a)))"
               ":formula (= (f q) (f (in q b))))",
       {1, 2},
       false},
  };
  for (const Case &c : cases) {
    for (const bool surveyed : {false, true}) {
      SMTBackend::ExpressionSurvey survey;
      auto benchmark = translate(c.input, surveyed ? &survey : nullptr);
      SMTBackend::Reflection reflection(benchmark);
      reflection.run();
      EXPECT_EQ(reflection.assumptionsWithLets, c.assumptionsWithLets) << c.input << surveyed;
      EXPECT_EQ(reflection.formulaWithLets, c.formulaWithLets) << c.input << surveyed;
      // What the writer skips, let elimination would give back as it is.
      for (std::size_t i = 0; i < benchmark->assumptions.size(); ++i) {
        const auto &assumption = benchmark->assumptions[i];
        if (std::count(c.assumptionsWithLets.begin(), c.assumptionsWithLets.end(), i) == 0) {
          EXPECT_EQ(Substitutions::eliminateLets(assumption), assumption) << c.input << i;
        }
      }
    }
  }
}

TEST(WriteOrder, AFailureLeavesTheTargetEmpty) {
  const std::string pairs = kSets + ":extrasorts ((Pair 1) (Pair_Int 0)) :extrafuns ((q Pair_Int))";
  const std::string clash = "The output identifier Pair_Int would stand for both the sort ";
  struct Case {
    std::string input, failure;
  };
  const Case cases[] = {
      // a clash met in the first expression, then more to reflect
      {pairs + ":assumption (forall ((x (Pair Int))) (= x x))"
               ":assumption (let ((y q)) (= y q)) :formula (= q q))",
       clash + "(Pair Int) and the sort Pair_Int; please rename the input symbol"},
      // a clash met only in the last expression
      {pairs + ":assumption (let ((y q)) (= y q)) :formula (forall ((x (Pair Int))) (= x x)))",
       clash + "Pair_Int and the sort (Pair Int); please rename the input symbol"},
  };
  for (const Case &c : cases) {
    SMTBackend::AxiomTemplates templates(resourcesDir());
    std::FILE *target = std::tmpfile();
    SMTBackend::BenchmarkWriter writer(templates, target, translate(c.input));
    try {
      writer.write();
      ADD_FAILURE() << "no clash: " << c.input;
    } catch (const SMTBackend::NameClashException &failure) {
      EXPECT_EQ(failure.what(), c.failure);
    }
    EXPECT_EQ(std::ftell(target), 0) << c.input;
    std::fclose(target);
  }
}

// Given a temporary, the writer holds the only reference and rewrites the
// translation itself; given a benchmark the caller keeps, it rewrites a copy.
std::string defaultOutput(CountingPtr<Resolver::Benchmark> benchmark) {
  SMTBackend::AxiomTemplates templates(resourcesDir());
  std::FILE *target = std::tmpfile();
  SMTBackend::BenchmarkWriter(templates, target, std::move(benchmark)).write();
  std::string text(static_cast<std::size_t>(std::ftell(target)), '\0');
  std::rewind(target);
  text.resize(std::fread(text.data(), 1, text.size(), target));
  std::fclose(target);
  return text;
}

std::string script(const CountingPtr<Resolver::Benchmark> &benchmark) {
  return Cvc5Backend::ScriptWriter(nullptr, benchmark).script();
}

// One translation written to both targets, in either order and more than
// once: each output is what a translation of its own, written by a writer
// that holds it alone, gives.
TEST(WriteOrder, EitherTargetLeavesTheBenchmarkForTheOther) {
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
