#include "absyn/Sort.h"
#include "resolver/TranslationException.h"
#include "theories/Lists.h"
#include "theories/LogicFactories.h"
#include "theories/ParentMonoFunction.h"

#include <gtest/gtest.h>

namespace {

using SMTLibAbsyn::Sort;

// Families of a theory made once and kept, like every theory of a run.
Theories::Lists &listsTheory() {
  static auto *lists = static_cast<Theories::Lists *>(Theories::makeListsTheory());
  return *lists;
}

TEST(PolyFunctionFamily, InstancesAreKeyedByTheBoundSortObjects) {
  Theories::Lists &lists = listsTheory();
  Theories::PolyFunctionFamily &eq = *lists.core->eqFamily;
  CountingPtr<Sort> one = lists.integers->intSort();
  CountingPtr<Sort> other = lists.integers->intSort();

  auto instance = eq.resolve({one, one});
  EXPECT_EQ(Theories::parentOf(*instance), &eq);
  EXPECT_EQ(instance->name.toString(), "=");
  EXPECT_EQ(eq.resolve({one, one}), instance);
  // The second argument only checks against the binding a -> one.
  EXPECT_EQ(eq.resolve({one, other}), instance);
  // Another sort object, though equal, is another binding.
  auto second = eq.resolve({other, other});
  EXPECT_NE(second, instance);
  EXPECT_TRUE(second->argSorts[0]->equals(instance->argSorts[0]));

  const auto &variable = *eq.sortVariables.begin();
  const auto &instances = eq.instances();
  auto stored = instances.find({{variable, one}});
  ASSERT_NE(stored, instances.end());
  EXPECT_EQ(stored->second, instance);
  stored = instances.find({{variable, other}});
  ASSERT_NE(stored, instances.end());
  EXPECT_EQ(stored->second, second);
}

TEST(PolyFunctionFamily, ResultFollowsTheBindingOrTheCast) {
  Theories::Lists &lists = listsTheory();
  CountingPtr<Sort> intSort = lists.integers->intSort();
  CountingPtr<Sort> listOfInt = Sort::make(lists.listCtor, intSort);

  auto head = lists.headFamily->resolve({listOfInt});
  EXPECT_EQ(head->resultSort, intSort);
  auto nth = lists.nthFamily->resolve({intSort, listOfInt});
  EXPECT_EQ(nth->resultSort, intSort);

  auto nil = lists.nilFamily->resolve({}, listOfInt, {});
  EXPECT_EQ(nil->resultSort, listOfInt);
  EXPECT_EQ(lists.nilFamily->resolve({}, listOfInt, {}), nil);
  EXPECT_EQ(lists.headFamily->resolve({}, intSort, {listOfInt}), head);
}

TEST(PolyFunctionFamily, RefusesWhatDoesNotUnify) {
  Theories::Lists &lists = listsTheory();
  CountingPtr<Sort> intSort = lists.integers->intSort();
  CountingPtr<Sort> listOfInt = Sort::make(lists.listCtor, intSort);
  CountingPtr<Sort> listOfBool = Sort::make(lists.listCtor, SMTLibAbsyn::boolSort);

  struct Case {
    const char *what;
    Theories::PolyFunctionFamily *family;
    std::vector<std::string> indices;
    CountingPtr<Sort> expected;
    std::vector<CountingPtr<Sort>> args;
  };
  const std::vector<Case> cases = {
      {"indices", lists.headFamily.get(), {"1"}, nullptr, {listOfInt}},
      {"too few arguments", lists.consFamily.get(), {}, nullptr, {intSort}},
      {"too many arguments", lists.headFamily.get(), {}, nullptr, {listOfInt, listOfInt}},
      {"argument", lists.headFamily.get(), {}, nullptr, {intSort}},
      {"second argument", lists.consFamily.get(), {}, nullptr, {intSort, listOfBool}},
      {"cast", lists.headFamily.get(), {}, SMTLibAbsyn::boolSort, {listOfInt}},
      {"cast of a constant", lists.nilFamily.get(), {}, intSort, {}},
  };
  // The second round meets the refusals the families remembered.
  for (int round = 0; round < 2; ++round) {
    for (const Case &row : cases) {
      SCOPED_TRACE(row.what);
      try {
        row.family->resolve(row.indices, row.expected, row.args);
        ADD_FAILURE() << "resolved";
      } catch (const Resolver::NoSuchSymbolException &refusal) {
        EXPECT_STREQ(refusal.what(), "");
      }
    }
  }
  // A refusal of the sorts without a cast does not stand for the sorts
  // with one, nor the other way round.
  EXPECT_EQ(lists.headFamily->resolve({}, intSort, {listOfInt})->resultSort, intSort);
  EXPECT_THROW(lists.headFamily->resolve({}, listOfBool, {listOfInt}),
               Resolver::NoSuchSymbolException);
}

TEST(PolyFunctionFamily, UnboundResultVariableIsAmbiguous) {
  Theories::Lists &lists = listsTheory();
  for (int round = 0; round < 2; ++round) {
    try {
      lists.nilFamily->resolve({});
      ADD_FAILURE() << "resolved";
    } catch (const Resolver::AmbiguityException &error) {
      EXPECT_STREQ(error.what(), "Reference to function nil is ambiguous.\n"
                                 "Possibly you have forgotten a cast (as ...).");
    }
  }
}

} // namespace
