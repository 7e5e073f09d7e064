#include "TheoryTestSupport.h"

#include "absyn/Sort.h"
#include "resolver/TranslationException.h"
#include "theories/LogicFactories.h"
#include "theories/ParentMonoFunction.h"
#include "theories/Relations.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;
using SMTLibAbsyn::Sort;

const char *const relationFuns = "(e Elem) (x Int) (pr ((ind Tuple 2) Int Elem)) (si (Set Int)) "
                                 "(se (Set Elem)) (tr ((ind Tuple 3) Int Int Int))";

TEST(RelationsTheory, ResolvesTuplesProjectionsAndProducts) {
  checkResolutions(
      "FiniteRelationWithCard", "(Elem 0)", relationFuns,
      {
          {"((ind tuple 2) x e)", "((ind tuple 2) x e)", "((ind Tuple 2) Int Elem)", "visitTuple"},
          {"((ind tuple 1) x)", "((ind tuple 1) x)", "((ind Tuple 1) Int)", "visitTuple"},
          {"((ind project 2 1) pr)", "((ind project 2 1) pr)", "Int", "visitProject"},
          {"((ind project 2 2) pr)", "((ind project 2 2) pr)", "Elem", "visitProject"},
          {"((ind project 3 3) tr)", "((ind project 3 3) tr)", "Int", "visitProject"},
          {"((ind product 2) si se)", "((ind product 2) si se)", "(Set ((ind Tuple 2) Int Elem))",
           "visitProduct"},
          {"((as (ind tuple 2) ((ind Tuple 2) Int Elem)) x e)", "((ind tuple 2) x e)",
           "((ind Tuple 2) Int Elem)", "visitTuple"},
          // One tuple sort constructor per arity: written, built by tuple and
          // by product, the sorts are one.
          {"(= pr ((ind tuple 2) x e))", "(= pr ((ind tuple 2) x e))", "Bool", "visitEq"},
          {"(in ((ind tuple 2) x e) ((ind product 2) si se))",
           "(in ((ind tuple 2) x e) ((ind product 2) si se))", "Bool", "visitIn"},
          {"(card ((ind product 2) si se))", "(card ((ind product 2) si se))", "Int", "visitCard"},
          {"((ind tuple 2) x e x)",
           "The symbol (ind tuple 2) with argument sorts (Int Elem Int) is not declared", "", ""},
          {"(tuple x e)", "The symbol tuple with argument sorts (Int Elem) is not declared", "",
           ""},
          {"((ind tuple 0) x)",
           "The symbol (ind tuple 0) with argument sorts (Int) is not declared", "", ""},
          {"((ind tuple 2 2) x e)",
           "The symbol (ind tuple 2 2) with argument sorts (Int Elem) is not declared", "", ""},
          // 2^32 + 2 must not be read as 2.
          {"((ind tuple 4294967298) x e)",
           "The symbol (ind tuple 4294967298) with argument sorts (Int Elem) is not declared", "",
           ""},
          {"((ind project 2 3) pr)",
           "The symbol (ind project 2 3) with argument sorts (((ind Tuple 2) Int Elem)) is not "
           "declared",
           "", ""},
          {"((ind project 3 1) pr)",
           "The symbol (ind project 3 1) with argument sorts (((ind Tuple 2) Int Elem)) is not "
           "declared",
           "", ""},
          {"((ind project 2 0) pr)",
           "The symbol (ind project 2 0) with argument sorts (((ind Tuple 2) Int Elem)) is not "
           "declared",
           "", ""},
          {"((ind project 4294967298 1) pr)",
           "The symbol (ind project 4294967298 1) with argument sorts (((ind Tuple 2) Int Elem)) "
           "is not declared",
           "", ""},
          {"((ind project 2 1) x)",
           "The symbol (ind project 2 1) with argument sorts (Int) is not declared", "", ""},
          {"((ind project 2) pr)",
           "The symbol (ind project 2) with argument sorts (((ind Tuple 2) Int Elem)) is not "
           "declared",
           "", ""},
          {"((ind product 2) si x)",
           "The symbol (ind product 2) with argument sorts ((Set Int) Int) is not declared", "",
           ""},
          {"((ind product 3) si se)",
           "The symbol (ind product 3) with argument sorts ((Set Int) (Set Elem)) is not declared",
           "", ""},
          {"((as (ind tuple 2) ((ind Tuple 2) Int Int)) x e)",
           "The symbol (ind tuple 2) with argument sorts (Int Elem) and result sort ((ind Tuple 2) "
           "Int Int) is not declared",
           "", ""},
      });
}

Theories::Relations &relationsTheory() {
  static auto *relations = static_cast<Theories::Relations *>(Theories::makeRelationsTheory());
  return *relations;
}

TEST(TupleSortCtor, AcceptsOnePositiveIndexThatFits) {
  Theories::TupleSortCtor &tuples = *relationsTheory().tupleSorts;
  for (const std::vector<std::string> &indices : std::vector<std::vector<std::string>>{
           {}, {"0"}, {"-1"}, {"x"}, {"2", "1"}, {"2147483648"}, {"4294967297"}}) {
    SCOPED_TRACE(indices.empty() ? "no index" : indices[0]);
    EXPECT_THROW(tuples.resolve(indices), Resolver::NoSuchSymbolException);
  }
  EXPECT_EQ(tuples.resolve({"2147483647"})->arity, 2147483647);

  auto pair = tuples.resolve({"2"});
  EXPECT_EQ(pair->arity, 2);
  EXPECT_EQ(pair->name.toString(), "(ind Tuple 2)");
  // The first request names the constructor; later spellings share it.
  EXPECT_EQ(tuples.resolve({"02"}), pair);
  EXPECT_TRUE(tuples.isMember(pair));
  EXPECT_FALSE(tuples.isMember(new SMTLibAbsyn::SortCtor("Tuple", 2)));
}

// Instances are listed in creation order, and a lookup answers with the
// first that fits: another spelling of the arity shares the instance named
// by the first, while projections keep their indices as written.
TEST(TupleFunctionFamilies, ShareInstancesPerSortsAndIndices) {
  using Instances = std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>>;
  auto &relations = *static_cast<Theories::Relations *>(Theories::makeRelationsTheory());
  CountingPtr<Sort> intSort = relations.sets->integers->intSort();
  CountingPtr<Sort> setOfInt = Sort::make(relations.sets->setCtor, intSort);
  auto pairSort = Sort::make(relations.tupleSorts->resolve({"2"}), intSort, intSort);

  auto tuple = relations.tupleFamily->resolve({"2"}, {intSort, intSort});
  EXPECT_EQ(relations.tupleFamily->resolve({"2"}, {intSort, Sort::make(intSort->ctor)}), tuple);
  EXPECT_TRUE(tuple->resultSort->equals(pairSort));
  EXPECT_EQ(Theories::parentOf(*tuple), relations.tupleFamily.get());
  auto single = relations.tupleFamily->resolve({"1"}, {intSort});
  EXPECT_EQ(relations.tupleFamily->resolve({"02"}, {intSort, intSort}), tuple);
  EXPECT_EQ(relations.tupleFamily->instances(), (Instances{tuple, single}));

  auto second = relations.projectFamily->resolve({"2", "2"}, {pairSort});
  auto first = relations.projectFamily->resolve({"2", "1"}, {pairSort});
  EXPECT_NE(first, second);
  EXPECT_EQ(relations.projectFamily->resolve({"2", "1"}, {pairSort}), first);
  auto spelled = relations.projectFamily->resolve({"02", "1"}, {pairSort});
  EXPECT_EQ(spelled->name.toString(), "(ind project 02 1)");
  EXPECT_EQ(relations.projectFamily->resolve({"2", "1"}, {pairSort}), first);
  EXPECT_EQ(relations.projectFamily->instances(), (Instances{second, first, spelled}));
  EXPECT_EQ(relations.projectFamily->findInstance({pairSort}), second);

  auto product = relations.productFamily->resolve({"2"}, {setOfInt, setOfInt});
  EXPECT_EQ(relations.productFamily->resolve({"02"}, {setOfInt, setOfInt}), product);
  EXPECT_EQ(relations.productFamily->instances(), Instances{product});
}

TEST(IndexNumbers, ReadLeadingDigitsWithoutOverflow) {
  struct Case {
    const char *text;
    bool fits;
    std::int32_t number;
  };
  for (const Case &row : std::vector<Case>{{"12", true, 12},
                                           {"007", true, 7},
                                           {"", true, 0},
                                           {"x", true, 0},
                                           {"3x", true, 3},
                                           {"-5", true, -5},
                                           {"+5", true, 5},
                                           {"2147483647", true, 2147483647},
                                           {"-2147483648", true, -2147483647 - 1},
                                           {"2147483648", false, 0},
                                           {"-2147483649", false, 0},
                                           {"4294967298", false, 0},
                                           {"99999999999999999999999", false, 0}}) {
    SCOPED_TRACE(row.text);
    std::int32_t number = -99;
    EXPECT_EQ(Theories::readIndexNumber(row.text, number), row.fits);
    if (row.fits) {
      EXPECT_EQ(number, row.number);
    }
  }
}

} // namespace
