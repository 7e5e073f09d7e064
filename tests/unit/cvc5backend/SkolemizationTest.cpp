#include "cvc5backend/Skolemization.h"
#include "absyn/FunctionApp.h"
#include "absyn/QuantifiedExpression.h"
#include "absyn/Variable.h"
#include "theories/Empty.h"

#include <gtest/gtest.h>

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;

namespace {

// An existential under many pairs of nots is at a positive place: the
// walk down the connectives keeps no call stack per level, and the
// quantifier at the bottom gets its witness.
TEST(Cvc5Skolemization, DeepChainOfNots) {
  static Theories::Empty core; // theories live until the program ends
  const int pairs = 100000;
  CountingPtr<Expression> formula = SMTLibAbsyn::exists(
      {"b"}, {SMTLibAbsyn::boolSort}, new SMTLibAbsyn::Variable(SMTLibAbsyn::boolSort, 0));
  for (int i = 0; i < 2 * pairs; ++i)
    formula = core.notFunction->apply(formula);
  CountingPtr<Resolver::Benchmark> benchmark(new Resolver::Benchmark);
  benchmark->theory = &core;
  benchmark->formula = formula;
  CountingPtr<Resolver::Benchmark> rewritten = Cvc5Backend::withWitnessConstants(benchmark);
  ASSERT_NE(rewritten.get(), benchmark.get());
  EXPECT_EQ(benchmark->formula.get(), formula.get()); // the shared benchmark stays
  ASSERT_EQ(rewritten->extraFunctions.size(), 1u);
  EXPECT_EQ(rewritten->extraFunctions[0]->name.name, "b_witness");
  const Expression *node = rewritten->formula.get();
  for (int i = 0; i < 2 * pairs; ++i)
    node = static_cast<const FunctionApp *>(node)->args[0].get();
  auto *witness = dynamic_cast<const FunctionApp *>(node);
  ASSERT_NE(witness, nullptr);
  EXPECT_EQ(witness->function.get(), rewritten->extraFunctions[0].get());
}

// An odd number of nots makes it a negative place, where an existential
// stays, and the benchmark is returned as it is.
TEST(Cvc5Skolemization, NothingToReplace) {
  static Theories::Empty core;
  CountingPtr<Resolver::Benchmark> benchmark(new Resolver::Benchmark);
  benchmark->theory = &core;
  benchmark->formula = core.notFunction->apply(SMTLibAbsyn::exists(
      {"b"}, {SMTLibAbsyn::boolSort}, new SMTLibAbsyn::Variable(SMTLibAbsyn::boolSort, 0)));
  EXPECT_EQ(Cvc5Backend::withWitnessConstants(benchmark).get(), benchmark.get());
}

} // namespace
