#include "absyn/Sort.h"
#include "absyn/SortVariable.h"

#include <gtest/gtest.h>

namespace {

using namespace SMTLibAbsyn;

// Built during static initialisation of this unit, as a theory's static
// might be: the Bool constants must already be there.
const CountingPtr<Sort> boolSeenAtStartup = boolSort;

struct Sorts {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<SortCtor> mapCtor = new SortCtor("Map", 2);
  CountingPtr<Sort> intSort = Sort::make(intCtor);
};

TEST(Sort, BoolConstantsExistBeforeMain) {
  ASSERT_TRUE(boolSortCtor);
  ASSERT_TRUE(boolSort);
  EXPECT_EQ(boolSeenAtStartup, boolSort);
  EXPECT_EQ(boolSort->ctor, boolSortCtor);
  EXPECT_TRUE(boolSort->args.empty());
  EXPECT_EQ(boolSortCtor->name.toString(), "Bool");
  EXPECT_EQ(boolSortCtor->arity, 0);
  EXPECT_EQ(boolSort->toString(), "Bool");
}

TEST(Sort, TextForm) {
  Sorts s;
  auto setOfInt = Sort::make(s.setCtor, s.intSort);
  CountingPtr<SortCtor> indexed = new SortCtor(IndexedIdentifier("BitVec", {"32"}), 0);
  CountingPtr<SortCtor> variable = new SortUnification::SortVariable();
  EXPECT_EQ(s.intSort->toString(), "Int");
  EXPECT_EQ(setOfInt->toString(), "(Set Int)");
  EXPECT_EQ(Sort::make(s.mapCtor, s.intSort, setOfInt)->toString(), "(Map Int (Set Int))");
  EXPECT_EQ(Sort::make(indexed)->toString(), "(ind BitVec 32)");
  EXPECT_EQ(Sort::make(variable)->toString(), "");
  EXPECT_EQ(Sort::make(s.setCtor, Sort::make(variable))->toString(), "(Set )");
}

TEST(Sort, EqualityIsStructuralOverIdenticalConstructors) {
  Sorts s;
  CountingPtr<SortCtor> otherSet = new SortCtor("Set", 1);
  auto setOfInt = Sort::make(s.setCtor, s.intSort);
  auto anotherSetOfInt = Sort::make(s.setCtor, Sort::make(s.intCtor));
  EXPECT_NE(setOfInt, anotherSetOfInt);
  EXPECT_TRUE(setOfInt->equals(anotherSetOfInt));
  EXPECT_TRUE(setOfInt->equals(*setOfInt));
  EXPECT_FALSE(setOfInt->equals(Sort::make(otherSet, s.intSort)));
  EXPECT_FALSE(setOfInt->equals(Sort::make(s.setCtor, Sort::make(s.setCtor, s.intSort))));
  EXPECT_FALSE(setOfInt->equals(Sort::make(s.setCtor)));
  EXPECT_FALSE(setOfInt->equals(CountingPtr<Sort>()));
  EXPECT_FALSE(s.intSort->equals(boolSort));
  EXPECT_TRUE(Sort::make(s.mapCtor, s.intSort, setOfInt)
                  ->equals(Sort::make(s.mapCtor, Sort::make(s.intCtor), anotherSetOfInt)));
  EXPECT_FALSE(Sort::make(s.mapCtor, s.intSort, setOfInt)
                   ->equals(Sort::make(s.mapCtor, setOfInt, s.intSort)));
}

TEST(Sort, WithArgsKeepsTheSortWhenNothingChanged) {
  Sorts s;
  auto setOfInt = Sort::make(s.setCtor, s.intSort);
  EXPECT_EQ(setOfInt->withArgs({s.intSort}), setOfInt);
  EXPECT_EQ(s.intSort->withArgs({}), s.intSort);

  // A structurally equal but different argument object is a change.
  auto rebuilt = setOfInt->withArgs({Sort::make(s.intCtor)});
  EXPECT_NE(rebuilt, setOfInt);
  EXPECT_EQ(rebuilt->ctor, s.setCtor);
  EXPECT_TRUE(rebuilt->equals(setOfInt));

  auto ofBool = setOfInt->withArgs({boolSort});
  EXPECT_EQ(ofBool->args.at(0), boolSort);
  EXPECT_EQ(setOfInt->args.at(0), s.intSort);
}

TEST(Sort, DeepSortsCompareAndPrint) {
  Sorts s;
  auto deep = s.intSort;
  auto twin = Sort::make(s.intCtor);
  for (int i = 0; i < 100000; ++i) {
    deep = Sort::make(s.setCtor, deep);
    twin = Sort::make(s.setCtor, twin);
  }
  EXPECT_TRUE(deep->equals(twin));
  EXPECT_EQ(deep->toString().size(), 100000 * 6 + 3);
}

} // namespace
