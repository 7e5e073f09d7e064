// write() takes each expression through reflection, let elimination and the
// declaring sort pass before the next one; the text and the reported
// failure must be those of running the steps one after the other.
#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "backend/Reflection.h"
#include "resolver/TranslateBenchmark.h"
#include "substitutions/BenchmarkLetElimination.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string resourcesDir() {
  std::string file = __FILE__;
  return file.substr(0, file.rfind("tests/unit/backend")) + "resources/smt-backend/";
}

CountingPtr<Resolver::Benchmark> translate(const std::string &input) {
  std::FILE *stream = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
  auto benchmark = Resolver::translateBenchmark(stream);
  std::fclose(stream);
  return benchmark;
}

// The output text, or the failure's message.
template <class Steps> std::string outcome(const std::string &input, Steps steps) {
  SMTBackend::AxiomTemplates templates(resourcesDir());
  std::FILE *target = std::tmpfile();
  SMTBackend::BenchmarkWriter writer(templates, target, translate(input));
  std::string result;
  try {
    steps(writer);
    result = writer.out.str();
  } catch (const std::exception &failure) {
    result = std::string("failure: ") + failure.what();
  }
  std::fclose(target);
  return result;
}

TEST(WriteOrder, SameTextAndFailureAsTheStepsInTurn) {
  const std::string sets = "(benchmark b :logic FiniteSetWithCard ";
  const std::string cases[] = {
      // term and formula lets, nested, beside let-free assumptions
      sets + ":extrafuns ((a Int) (s (Set Int)) (q Bool))"
             ":assumption (let ((x (+ a 1))) (let ((y (insert x s))) (in a y)))"
             ":assumption (in a s)"
             ":assumption (let ((p (in a s))) (and p q))"
             ":formula (let ((x a)) (= x (card (let ((t s)) t)))))",
      // Bool as data, quantified Bool variables, a set of Bool
      sets + ":extrafuns ((b (Set Bool)) (f Bool Int) (q Bool))"
             ":assumption (forall ((x Bool) (y Int)) (in (= y (f x)) b))"
             ":formula (= (f q) (f (in q b))))",
      // a clash met in the first expression, then more to reflect
      sets + ":extrasorts ((Pair 1) (Pair_Int 0)) :extrafuns ((q Pair_Int))"
             ":assumption (forall ((x (Pair Int))) (= x x))"
             ":assumption (let ((y q)) (= y q))"
             ":formula (= q q))",
      // a clash met only in the last expression
      sets + ":extrasorts ((Pair 1) (Pair_Int 0)) :extrafuns ((q Pair_Int))"
             ":assumption (let ((y q)) (= y q))"
             ":formula (forall ((x (Pair Int))) (= x x)))",
  };
  for (const std::string &input : cases) {
    const std::string inTurn = outcome(input, [](SMTBackend::BenchmarkWriter &writer) {
      SMTBackend::Reflection(writer.benchmark).run();
      Substitutions::eliminateLets(*writer.benchmark);
      writer.writeBenchmark();
    });
    const std::string together =
        outcome(input, [](SMTBackend::BenchmarkWriter &writer) { writer.write(); });
    EXPECT_EQ(together, inTurn) << input;
  }
}

} // namespace
