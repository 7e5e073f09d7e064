#include "cvc5backend/Encodings.h"
#include "cvc5backend/TermPrinter.h"
#include "theories/Empty.h"
#include "unit/WideBinder.h"

#include <gtest/gtest.h>

#include <string>

using SMTLibAbsyn::Expression;

namespace {

std::string printed(Theories::Empty &core, const CountingPtr<Expression> &expression) {
  Cvc5Backend::Encodings encodings(&core);
  SMTBackend::OutputBuffer out;
  Cvc5Backend::writeTerm(out, core, encodings, expression);
  return out.str();
}

// Terms far deeper than any input are printed through the traversal engine
// only, with no call stack per level.
TEST(Cvc5DeepTerm, LongChain) {
  static Theories::Empty core; // theories live until the program ends
  const int depth = 200000;
  CountingPtr<Expression> formula = core.trueFunction->apply();
  for (int i = 0; i < depth; ++i)
    formula = core.notFunction->apply(formula);
  const std::string text = printed(core, formula);
  EXPECT_EQ(text.size(), depth * std::string("(not )").size() + std::string("true").size());
  EXPECT_EQ(text.substr(0, 10), "(not (not ");
}

// Every binder of a long chain of one name gets a symbol of its own, the
// next suffix found without a search from the first.
TEST(Cvc5DeepTerm, NestedBindersOfOneName) {
  static Theories::Empty core;
  const int depth = 20000;
  CountingPtr<Expression> body = SMTLibAbsyn::QuantifiedExpression::forall(
      {"y"}, {SMTLibAbsyn::boolSort}, new SMTLibAbsyn::Variable(SMTLibAbsyn::boolSort, depth));
  for (int i = 0; i < depth; ++i)
    body = SMTLibAbsyn::forall({"x"}, {SMTLibAbsyn::boolSort}, body);
  const std::string text = printed(core, body);
  EXPECT_EQ(text.substr(0, 40), "(forall ((?x Bool)) (forall ((?x_1 Bool)");
  // The innermost body refers to the outermost variable, not to a later ?x.
  EXPECT_NE(text.find("(forall ((?x_19999 Bool)) (forall ((?y Bool)) ?x)"), std::string::npos);
}

// Every use in the body of one wide binder names its own variable: index
// i is the i-th variable from the last.
TEST(Cvc5DeepTerm, WideBinder) {
  static Theories::Empty core;
  const WideBinder::Fixture wide = WideBinder::make(core, 20000);
  const std::string text = printed(core, wide.formula);
  EXPECT_EQ(text.substr(0, 30), "(forall ((?v0 Bool) (?v1 Bool)");
  EXPECT_EQ(text.substr(text.find(" (and") + 1),
            WideBinder::body(wide, [](const std::string &name) { return "?" + name; }) + ")");
}

// The first free suffix is taken, also when an input name looks like one;
// a suffix is free again once its binder ends.
TEST(Cvc5BoundNames, FirstFreeSuffix) {
  static Theories::Empty core;
  CountingPtr<Expression> body = core.trueFunction->apply();
  for (const char *name : {"x", "x", "?x", "x_2", "$x"})
    body = SMTLibAbsyn::forall({name}, {SMTLibAbsyn::boolSort}, body);
  CountingPtr<Expression> both = core.andFunction->apply(body, body);
  EXPECT_EQ(printed(core, both),
            "(and (forall ((?x Bool)) (forall ((?x_2 Bool)) (forall ((?x_1 Bool)) (forall "
            "((?x_3 Bool)) (forall ((?x_4 Bool)) true))))) (forall ((?x Bool)) (forall ((?x_2 "
            "Bool)) (forall ((?x_1 Bool)) (forall ((?x_3 Bool)) (forall ((?x_4 Bool)) true))))))");
}

} // namespace
