#include "TheoryTestSupport.h"

#include "absyn/Expression.h"
#include "resolver/TranslationException.h"
#include "theories/Empty.h"
#include "theories/LogicFactories.h"
#include "theories/ParentMonoFunction.h"
#include "theories/Sets.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;

const char *const coreFuns = "(p Bool) (q Bool) (r Bool) (x Int) (y Int) (z Int) (u U)";

TEST(CoreTheory, ResolvesConnectivesEqualityIteAndDistinct) {
  checkResolutions(
      "FiniteSetWithCard", "(U 0)", coreFuns,
      {
          {"true", "true", "Bool", "visitTrue"},
          {"false", "false", "Bool", "visitFalse"},
          {"(not p)", "(not p)", "Bool", "visitNot"},
          {"(implies p q r)", "(implies p (implies q r))", "Bool", "visitImplies"},
          {"(implies p)", "p", "Bool", "visitFunction"},
          {"(and p q r)", "(and (and p q) r)", "Bool", "visitAnd"},
          {"(or p q r)", "(or (or p q) r)", "Bool", "visitOr"},
          {"(xor p q)", "(xor p q)", "Bool", "visitXor"},
          {"(= x y)", "(= x y)", "Bool", "visitEq"},
          {"(= x y z)", "(and (= x y) (= y z))", "Bool", "visitAnd"},
          {"(= u u u u)", "(and (and (= u u) (= u u)) (= u u))", "Bool", "visitAnd"},
          {"(= u)", "true", "Bool", "visitTrue"},
          {"(ite p x y)", "(ite p x y)", "Int", "visitIte"},
          {"(ite q u u)", "(ite q u u)", "U", "visitIte"},
          {"(distinct x y z)", "(distinct x y z)", "Bool", "visitDistinct"},
          {"(distinct u)", "(distinct u)", "Bool", "visitDistinct"},
          {"((as distinct Bool) x y)", "(distinct x y)", "Bool", "visitDistinct"},
          // Refusals: the lookup reports the argument sorts.
          {"(not x)", "The symbol not with argument sorts (Int) is not declared", "", ""},
          {"(and p x)", "The symbol and with argument sorts (Bool Int) is not declared", "", ""},
          {"(= x p)", "The symbol = with argument sorts (Int Bool) is not declared", "", ""},
          {"(= x y p)", "The symbol = with argument sorts (Int Int Bool) is not declared", "", ""},
          {"(ite x y z)", "The symbol ite with argument sorts (Int Int Int) is not declared", "",
           ""},
          {"(ite p x u)", "The symbol ite with argument sorts (Bool Int U) is not declared", "",
           ""},
          {"(distinct x p)", "The symbol distinct with argument sorts (Int Bool) is not declared",
           "", ""},
          {"((as distinct Int) x y)",
           "The symbol distinct with argument sorts (Int Int) and result sort Int is not declared",
           "", ""},
          {"((ind distinct 1) x y)",
           "The symbol (ind distinct 1) with argument sorts (Int Int) is not declared", "", ""},
          {"((ind true 0) x)", "The symbol (ind true 0) with argument sorts (Int) is not declared",
           "", ""},
      });
}

// Uses of a family over the same argument sort objects share one instance.
TEST(CoreTheory, RepeatedUsesShareTheInstance) {
  for (const char *term : {"(distinct x y z)", "(= x y)", "(ite p x y)", "(distinct u)"}) {
    SCOPED_TRACE(term);
    Translation translation = translate("ListWithLength", "(U 0)", coreFuns, term);
    ASSERT_TRUE(translation.term) << translation.error;
    auto equation = translation.benchmark->formula.dynamicCast<SMTLibAbsyn::FunctionApp>();
    auto left = equation->args[0].dynamicCast<SMTLibAbsyn::FunctionApp>();
    auto right = equation->args[1].dynamicCast<SMTLibAbsyn::FunctionApp>();
    EXPECT_EQ(left->function, right->function);
  }
}

// Instances are shared by structurally equal argument sorts, whatever the
// sort objects.
TEST(DistinctFunction, OneInstancePerArgumentSortList) {
  Theories::Integers *integers =
      static_cast<Theories::Sets *>(Theories::makeSetsTheory())->integers;
  Theories::DistinctFunction &distinct = *integers->core->distinctFamily;
  auto pair = distinct.resolve({integers->intSort(), integers->intSort()});
  EXPECT_EQ(pair->name.toString(), "distinct");
  EXPECT_EQ(pair->resultSort, SMTLibAbsyn::boolSort);
  EXPECT_EQ(Theories::parentOf(*pair), &distinct);
  EXPECT_EQ(distinct.resolve({integers->intSort(), integers->intSort()}), pair);
  EXPECT_EQ(distinct.resolve({}, SMTLibAbsyn::boolSort, {integers->intSort(), integers->intSort()}),
            pair);

  auto none = distinct.resolve({});
  EXPECT_NE(none, pair);
  EXPECT_TRUE(none->argSorts.empty());
  auto single = distinct.resolve({integers->intSort()});
  EXPECT_NE(single, pair);
  EXPECT_EQ(distinct.instances(),
            (std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>>{pair, none, single}));

  EXPECT_THROW(distinct.resolve({"1"}, {integers->intSort()}), Resolver::NoSuchSymbolException);
  EXPECT_THROW(distinct.resolve({}, integers->intSort(), {integers->intSort()}),
               Resolver::NoSuchSymbolException);
  EXPECT_THROW(distinct.resolve({integers->intSort(), SMTLibAbsyn::boolSort}),
               Resolver::NoSuchSymbolException);
}

class FallbackOnlyVisitor : public Theories::FunctionVisitor {
public:
  void visitFunction(const App &app) override { seen.push_back(app->function->name.toString()); }
  std::vector<std::string> seen;
};

TEST(CoreTheory, EverySlotFallsBackToVisitFunction) {
  FallbackOnlyVisitor visitor;
  for (const char *term : {"true", "(= x y)", "(distinct x y)", "(and p q)", "(+ x y)"}) {
    Translation translation = translate("LRM", "(U 0)", coreFuns, term);
    ASSERT_TRUE(translation.term) << translation.error;
    translation.benchmark->theory->acceptFunction(
        translation.term.dynamicCast<SMTLibAbsyn::FunctionApp>(), visitor);
  }
  EXPECT_EQ(visitor.seen, (std::vector<std::string>{"true", "=", "distinct", "and", "+"}));
}

} // namespace
