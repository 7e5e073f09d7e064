// The survey of translated expressions lets reflection skip what it would
// give back unchanged; the text and the failures must stay exactly those of
// a run without it.
#include "backend/ExpressionSurvey.h"
#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "resolver/TranslateBenchmark.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using Status = SMTLibAbsyn::Expression::ReflectionStatus;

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

// The output text, or the failure's message.
std::string written(const std::string &input, bool surveyed) {
  SMTBackend::ExpressionSurvey survey;
  SMTBackend::AxiomTemplates templates(resourcesDir());
  std::FILE *target = std::tmpfile();
  std::string result;
  try {
    SMTBackend::BenchmarkWriter writer(templates, target,
                                       translate(input, surveyed ? &survey : nullptr));
    writer.write();
    result = writer.out.str();
  } catch (const std::exception &failure) {
    result = std::string("failure: ") + failure.what();
  }
  std::fclose(target);
  return result;
}

const std::string kSets = "(benchmark b :logic FiniteSetWithCard "
                          ":extrafuns ((a Int) (s (Set Int)) (q Bool) (b (Set Bool)) (f Bool Int)"
                          " (g Int Int) (e (Set (Set Int))))";

TEST(ExpressionSurvey, JudgesWhatReflectionWouldChange) {
  struct Case {
    const char *assumption;
    Status expected;
  };
  const Case cases[] = {
      {"(in a s)", Status::Unchanged},
      {"(and (in a s) (not q) (implies q (or q q)))", Status::Unchanged},
      {"(= q (in a s))", Status::Unchanged},               // formulas on both sides
      {"(= (ite q a (g 1)) (card s))", Status::Unchanged}, // a formula condition
      {"(ite q (in a s) (subset s s))", Status::Unchanged},
      {"(forall ((x Int) (t (Set Int))) (in x t))", Status::Unchanged},
      {"(in s e)", Status::Unchanged},
      {"(distinct q (in a s))", Status::MayChange}, // formulas as terms
      {"(= (f q) 1)", Status::MayChange},           // a re-declared function
      {"(in q b)", Status::MayChange},              // a set of Bool
      {"(forall ((x Bool)) (or x q))", Status::MayChange},
      {"(forall ((x Int)) (let ((y x)) (= y a)))", Status::UnchangedWithLets},
      {"(let ((p (in a s))) (and p q))", Status::MayChange}, // a Bool variable
      {"(let ((t b)) (= t t))", Status::MayChange},
  };
  for (const Case &c : cases) {
    SMTBackend::ExpressionSurvey survey;
    auto benchmark = translate(kSets + ":assumption " + c.assumption + " :formula true)", &survey);
    EXPECT_EQ(benchmark->assumptions.at(0)->reflectionStatus, c.expected) << c.assumption;
  }
}

TEST(ExpressionSurvey, SameTextAndFailureAsWithout) {
  const std::string cases[] = {
      kSets + ":assumption (in a s) :assumption (distinct q (in a s))"
              ":assumption (forall ((x Bool) (y Int)) (in (= y (f x)) b))"
              ":assumption (in (g a) (insert (f (in a s)) s))"
              ":assumption (let ((x (+ a 1))) (and (in x s) (= (f q) x)))"
              ":formula (= (f q) (f (in q b))))",
      kSets + ":formula (forall ((t (Set Int))) (subset t s)) :assumption (in a s)"
              ":assumption (= (ite (in a s) s (insert a s)) (ite q s s)))",
      // an unused binding holds the only Set (Set Int) before the last
      // assumption; lets inside kept subtrees of a changing expression
      kSets + ":assumption (let ((u e)) (in a s)) :assumption (in s e) :assumption (in a s)"
              ":assumption (= (f q) (let ((x a)) (+ x 1))) :formula true)",
      // a clash met in a surveyed expression, after one that changes
      "(benchmark b :logic FiniteSetWithCard :extrasorts ((Pair 1) (Pair_Int 0))"
      " :extrafuns ((q Pair_Int) (r Bool))"
      ":assumption (forall ((x Bool)) (= x r))"
      ":assumption (forall ((x (Pair Int))) (= x x)) :formula (= q q))",
  };
  for (const std::string &input : cases)
    EXPECT_EQ(written(input, true), written(input, false)) << input;
}

} // namespace
