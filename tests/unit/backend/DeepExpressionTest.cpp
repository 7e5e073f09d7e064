#include "backend/Printer.h"
#include "backend/Reflection.h"
#include "theories/Empty.h"
#include "unit/WideBinder.h"

#include <gtest/gtest.h>

#include <string>

using SMTLibAbsyn::Expression;

namespace {

// Expressions far deeper than any input reaches the back end through the
// traversal engine only: reflection, printing and freeing use no call
// stack per level.
TEST(DeepExpression, ReflectAndPrintALongChain) {
  static Theories::Empty core; // theories live until the program ends
  CountingPtr<Resolver::Benchmark> benchmark = new Resolver::Benchmark();
  benchmark->theory = &core;
  const int depth = 200000;
  CountingPtr<Expression> formula = core.trueFunction->apply();
  for (int i = 0; i < depth; ++i)
    formula = core.notFunction->apply(formula);
  benchmark->formula = formula;
  formula = nullptr;

  SMTBackend::Reflection reflection(benchmark);
  reflection.run();
  SMTBackend::NameMangler mangler;
  SMTBackend::OutputBuffer out;
  SMTBackend::writeExpression(out, &core, mangler, benchmark->formula);
  EXPECT_EQ(out.size(), depth * std::string("(not )").size() + std::string("true").size());
  EXPECT_EQ(out.str().substr(0, 10), "(not (not ");
}

TEST(DeepExpression, NestedBindersOfOneName) {
  static Theories::Empty core;
  const int depth = 3000;
  CountingPtr<Expression> body = core.trueFunction->apply();
  for (int i = 0; i < depth; ++i)
    body = SMTLibAbsyn::forall({"x"}, {SMTLibAbsyn::boolSort}, body);
  SMTBackend::NameMangler mangler;
  SMTBackend::OutputBuffer out;
  SMTBackend::writeExpression(out, &core, mangler, body);
  const std::string &text = out.str();
  EXPECT_EQ(text.substr(0, 38), "(forall (?x Bool) (forall (?x_1 Bool) ");
  EXPECT_NE(text.find("(?x_2999 Bool) true"), std::string::npos);
}

// Reflection finds each variable's sort and the printer its name by index
// in one wide binder: index i is the i-th variable from the last.
TEST(DeepExpression, WideBinder) {
  static Theories::Empty core;
  CountingPtr<Resolver::Benchmark> benchmark = new Resolver::Benchmark();
  benchmark->theory = &core;
  const WideBinder::Fixture wide = WideBinder::make(core, 20000);
  benchmark->formula = wide.formula;
  SMTBackend::Reflection reflection(benchmark);
  reflection.run();
  SMTBackend::NameMangler mangler;
  SMTBackend::OutputBuffer out;
  SMTBackend::writeExpression(out, &core, mangler, benchmark->formula);
  const std::string &text = out.str();
  EXPECT_EQ(text.substr(0, 46), "(forall (?v0 ReflectedBool) (?v1 ReflectedBool");
  EXPECT_EQ(text.substr(text.find(" (and") + 1),
            WideBinder::body(wide, [](const std::string &name) {
              return "(= ?" + name + " reflectedTrue)";
            }) + ")");
}

} // namespace

namespace {

// The first free suffix is taken, also when an input name looks like one.
TEST(BoundNames, FirstFreeSuffix) {
  static Theories::Empty core;
  CountingPtr<Expression> body = core.trueFunction->apply();
  for (const char *name : {"x", "x", "?x", "x_2", "$x"})
    body = SMTLibAbsyn::forall({name}, {SMTLibAbsyn::boolSort}, body);
  SMTBackend::NameMangler mangler;
  SMTBackend::OutputBuffer out;
  SMTBackend::writeExpression(out, &core, mangler, body);
  EXPECT_EQ(out.str(), "(forall (?x Bool) (forall (?x_2 Bool) (forall (?x_1 Bool) (forall (?x_3 "
                       "Bool) (forall (?x_4 Bool) true)))))");
}

} // namespace
