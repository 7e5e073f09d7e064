#include "absyn/SortUnification.h"

#include <gtest/gtest.h>

namespace {

using namespace SMTLibAbsyn;
using namespace SortUnification;

struct Signature {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> listCtor = new SortCtor("List", 1);
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<SortCtor> mapCtor = new SortCtor("Map", 2);
  CountingPtr<Sort> intSort = Sort::make(intCtor);
  CountingPtr<SortVariable> t = new SortVariable();
  CountingPtr<SortVariable> u = new SortVariable();
  CountingPtr<Sort> tSort = Sort::make(t);
  CountingPtr<Sort> uSort = Sort::make(u);

  CountingPtr<Sort> list(const CountingPtr<Sort> &element) { return Sort::make(listCtor, element); }
  CountingPtr<Sort> set(const CountingPtr<Sort> &element) { return Sort::make(setCtor, element); }
};

TEST(SortVariable, EachIsDistinctAndNameless) {
  Signature s;
  EXPECT_NE(s.t, s.u);
  EXPECT_EQ(s.t->name.toString(), "");
  EXPECT_EQ(s.t->arity, 0);
  EXPECT_TRUE(s.tSort->isVariable());
  EXPECT_FALSE(s.intSort->isVariable());
  EXPECT_FALSE(s.tSort->equals(s.uSort));
}

TEST(SortUnification, FreeVariables) {
  Signature s;
  auto map = Sort::make(s.mapCtor, s.list(s.tSort), s.set(Sort::make(s.mapCtor, s.uSort, s.tSort)));
  EXPECT_EQ(freeVariables(map), (SortVariableSet{s.t, s.u}));
  EXPECT_TRUE(freeVariables(s.list(s.intSort)).empty());
}

TEST(SortUnification, BindsThroughConstructor) {
  Signature s;
  SortSubstitution sigma;
  auto listOfInt = s.list(s.intSort);
  ASSERT_TRUE(unify(s.list(s.tSort), listOfInt, sigma));
  ASSERT_EQ(sigma.size(), 1u);
  EXPECT_EQ(sigma.at(s.t), s.intSort);
  EXPECT_TRUE(applySubstitution(s.list(s.tSort), sigma)->equals(listOfInt));
}

TEST(SortUnification, Refusals) {
  Signature s;
  SortSubstitution sigma;
  EXPECT_FALSE(unify(s.tSort, s.list(s.tSort), sigma)) << "occurs check";
  EXPECT_TRUE(sigma.empty());
  EXPECT_FALSE(unify(s.set(s.tSort), s.list(s.intSort), sigma)) << "constructor clash";
  EXPECT_FALSE(unify(s.intSort, Sort::make(new SortCtor("Int", 0)), sigma))
      << "equal names, different constructors";
}

TEST(SortUnification, VariableWithItselfNeedsNoBinding) {
  Signature s;
  SortSubstitution sigma;
  EXPECT_TRUE(unify(s.tSort, Sort::make(s.t), sigma));
  EXPECT_TRUE(sigma.empty());
  EXPECT_TRUE(unify(s.tSort, s.tSort, sigma));
  EXPECT_TRUE(sigma.empty());
}

TEST(SortUnification, VariableUsedTwiceMustBindAlike) {
  Signature s;
  // The pattern (T, T) against (Int, (Set Int)): T is Int after the first.
  SortSubstitution sigma;
  ASSERT_TRUE(unify(s.tSort, s.intSort, sigma));
  EXPECT_FALSE(unify(s.tSort, s.set(s.intSort), sigma));

  // The same pattern against (Int, Int-built-separately) succeeds.
  SortSubstitution again;
  ASSERT_TRUE(unify(s.tSort, s.intSort, again));
  EXPECT_TRUE(unify(s.tSort, Sort::make(s.intCtor), again));
  EXPECT_EQ(again.at(s.t), s.intSort);
}

TEST(SortUnification, VariableOnTheRightBinds) {
  Signature s;
  SortSubstitution sigma;
  ASSERT_TRUE(unify(s.list(s.intSort), s.list(s.uSort), sigma));
  EXPECT_EQ(sigma.at(s.u), s.intSort);
}

TEST(SortUnification, BindingRewritesEarlierBindings) {
  Signature s;
  SortSubstitution sigma;
  ASSERT_TRUE(bindVariable(s.t, s.list(s.uSort), sigma));
  ASSERT_TRUE(bindVariable(s.u, s.intSort, sigma));
  EXPECT_TRUE(sigma.at(s.t)->equals(s.list(s.intSort)));
  EXPECT_EQ(sigma.at(s.u), s.intSort);
  EXPECT_FALSE(bindVariable(s.u, s.set(s.uSort), sigma));
}

TEST(SortUnification, ApplySubstitutionSharesWhatItDoesNotChange) {
  Signature s;
  SortSubstitution sigma{{s.t, s.intSort}};
  auto closed = Sort::make(s.mapCtor, s.list(s.intSort), s.set(s.intSort));
  EXPECT_EQ(applySubstitution(closed, sigma), closed);
  EXPECT_EQ(applySubstitution(s.uSort, sigma), s.uSort);

  auto mixed = Sort::make(s.mapCtor, s.list(s.tSort), closed);
  auto applied = applySubstitution(mixed, sigma);
  EXPECT_TRUE(applied->equals(Sort::make(s.mapCtor, s.list(s.intSort), closed)));
  EXPECT_EQ(applied->args[1], closed);

  // A bound value is returned as it is, not substituted again.
  SortSubstitution chained{{s.t, s.uSort}, {s.u, s.intSort}};
  EXPECT_EQ(applySubstitution(s.tSort, chained), s.uSort);
}

} // namespace
