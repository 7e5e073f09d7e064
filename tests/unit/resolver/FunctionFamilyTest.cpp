#include "resolver/FunctionFamily.h"

#include "ExpressionText.h"

using namespace ExpressionText;
using Resolver::ChainableFunctionFamily;
using Resolver::ExpandableMonoFunction;
using Resolver::FunctionFamily;
using Resolver::LeftAssocFunctionFamily;
using Resolver::MonoFunctionFamily;
using Resolver::NoSuchSymbolException;
using Resolver::RightAssocFunctionFamily;
using Resolver::SimpleSortCtorFamily;

namespace {

using Sorts = FunctionFamily::Sorts;
using Fn = CountingPtr<MonoFunction>;

struct Vocabulary {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> listCtor = new SortCtor("List", 1);
  CountingPtr<SortCtor> stackCtor = new SortCtor("Stack", 0);
  // Fresh sort objects on purpose: lookups compare sorts structurally.
  CountingPtr<Sort> intSort() const { return Sort::make(intCtor); }
  CountingPtr<Sort> listSort() const { return Sort::make(listCtor, intSort()); }
  CountingPtr<Sort> stackSort() const { return Sort::make(stackCtor); }

  Fn plus = new MonoFunction("+", {intSort(), intSort()}, intSort());
  Fn lt = new MonoFunction("<", {intSort(), intSort()}, boolSort);
  Fn trueFn = new MonoFunction("true", boolSort);
  Fn andFn = new MonoFunction("and", {boolSort, boolSort}, boolSort);
  Fn cons = new MonoFunction("cons", {intSort(), listSort()}, listSort());
  Fn push = new MonoFunction("push", {stackSort(), intSort()}, stackSort());

  Expr constant(const std::string &name, const CountingPtr<Sort> &sort) const {
    return (new MonoFunction(name, sort))->apply();
  }
  Expr a = constant("a", intSort());
  Expr b = constant("b", intSort());
  Expr c = constant("c", intSort());
  Expr d = constant("d", intSort());
  Expr p = constant("p", boolSort);
  Expr l = constant("l", listSort());
  Expr s = constant("s", stackSort());
};

// Resolves and expands in one step, as the translator does.
Expr expandWith(FunctionFamily &family, const Expression::Children &args) {
  Fn found = family.resolve(sortsOf(args));
  return dynamicCast<ExpandableMonoFunction>(found)->expand(args);
}

// Twice: families remember their answers, and a remembered refusal must
// read as the first one did.
template <class Call> void expectRefused(Call call, const std::string &message = "") {
  EXPECT_EQ(messageOf<NoSuchSymbolException>(call), message);
  EXPECT_EQ(messageOf<NoSuchSymbolException>(call), message) << "asked again";
}

} // namespace

TEST(MonoFunctionFamily, AnswersOnlyForItsIndicesArgumentSortsAndResultSort) {
  Vocabulary v;
  Fn indexed = new MonoFunction(IndexedIdentifier("f", {"1", "2"}), {v.intSort()}, boolSort);
  CountingPtr<MonoFunctionFamily> family = new MonoFunctionFamily(indexed);
  EXPECT_EQ(family->resolve({"1", "2"}, {v.intSort()}), indexed);
  EXPECT_EQ(family->resolve({"1", "2"}, boolSort, {v.intSort()}), indexed);

  struct Refusal {
    FunctionFamily::Indices indices;
    CountingPtr<Sort> expected;
    Sorts args;
  };
  const std::vector<Refusal> refusals = {
      {{}, nullptr, {v.intSort()}},         // indices missing
      {{"1"}, nullptr, {v.intSort()}},      // too few indices
      {{"2", "1"}, nullptr, {v.intSort()}}, // indices in another order
      {{"1", "2"}, nullptr, {}},            // too few arguments
      {{"1", "2"}, nullptr, {boolSort}},    // wrong argument sort
      {{"1", "2"}, nullptr, {v.intSort(), v.intSort()}},
      {{"1", "2"}, v.intSort(), {v.intSort()}}, // wrong result sort
  };
  for (const Refusal &refusal : refusals) {
    expectRefused(
        [&] {
          if (refusal.expected)
            family->resolve(refusal.indices, refusal.expected, refusal.args);
          else
            family->resolve(refusal.indices, refusal.args);
        },
        "No such function is declared");
  }
}

TEST(FunctionFamilyConveniences, ApplyResolvesForTheArgumentSortsWithoutIndices) {
  Vocabulary v;
  CountingPtr<MonoFunctionFamily> family = new MonoFunctionFamily(v.plus);
  CountingPtr<FunctionApp> app = family->apply(v.a, v.b);
  EXPECT_EQ(app->function, v.plus);
  EXPECT_EQ(app->args[0], v.a);
  EXPECT_EQ(app->args[1], v.b);
  EXPECT_EQ(family->resolve({v.intSort(), v.intSort()}), v.plus);
  expectRefused([&] { family->apply(v.a, v.p); }, "No such function is declared");
  expectRefused([&] { family->apply(v.a); }, "No such function is declared");
}

TEST(LeftAssocFunctionFamily, NestsToTheLeftAndReusesItsExpansions) {
  Vocabulary v;
  CountingPtr<LeftAssocFunctionFamily> family = new LeftAssocFunctionFamily(v.plus);
  Fn three = family->resolve({v.intSort(), v.intSort(), v.intSort()});
  EXPECT_EQ(three->name.toString(), "+");
  EXPECT_EQ(three->argSorts.size(), 3u);
  EXPECT_TRUE(three->resultSort->equals(v.intSort()));
  EXPECT_EQ(dynamicCast<ExpandableMonoFunction>(three)->family, family->binaryFamily);
  EXPECT_EQ(family->resolve({v.intSort(), v.intSort(), v.intSort()}), three);
  EXPECT_NE(family->resolve({v.intSort(), v.intSort()}), three);
  EXPECT_EQ(family->expansions().size(), 2u);

  EXPECT_EQ(show(expandWith(*family, {v.a, v.b, v.c})), "(+ (+ a b) c)");
  EXPECT_EQ(show(expandWith(*family, {v.a, v.b, v.c, v.d})), "(+ (+ (+ a b) c) d)");
  EXPECT_EQ(show(expandWith(*family, {v.a, v.b})), "(+ a b)");
}

TEST(LeftAssocFunctionFamily, ThreadsTheResultSortThroughTheBinaryOperator) {
  Vocabulary v;
  CountingPtr<LeftAssocFunctionFamily> family = new LeftAssocFunctionFamily(v.push);
  Fn pushes = family->resolve({v.stackSort(), v.intSort(), v.intSort()});
  EXPECT_TRUE(pushes->resultSort->equals(v.stackSort()));
  EXPECT_EQ(show(expandWith(*family, {v.s, v.a, v.b})), "(push (push s a) b)");
  // The first step's result is a stack, which push does not take second.
  expectRefused(
      [&] {
        family->resolve({v.intSort(), v.stackSort()});
      },
      "No such function is declared");
}

TEST(RightAssocFunctionFamily, NestsToTheRight) {
  Vocabulary v;
  CountingPtr<RightAssocFunctionFamily> family = new RightAssocFunctionFamily(v.cons);
  Fn conses = family->resolve({v.intSort(), v.intSort(), v.listSort()});
  EXPECT_EQ(conses->name.toString(), "cons");
  EXPECT_TRUE(conses->resultSort->equals(v.listSort()));
  EXPECT_EQ(show(expandWith(*family, {v.a, v.b, v.l})), "(cons a (cons b l))");
  expectRefused(
      [&] {
        family->resolve({v.listSort(), v.intSort()});
      },
      "No such function is declared");
}

TEST(MultiArityFunctionFamily, OneArgumentOfAnySortIsTheArgumentItself) {
  Vocabulary v;
  CountingPtr<LeftAssocFunctionFamily> left = new LeftAssocFunctionFamily(v.plus);
  CountingPtr<RightAssocFunctionFamily> right = new RightAssocFunctionFamily(v.cons);
  for (FunctionFamily *family :
       {static_cast<FunctionFamily *>(left.get()), static_cast<FunctionFamily *>(right.get())}) {
    for (const Expr &arg : {v.a, v.p, v.l}) {
      Fn single = family->resolve({arg->getSort()});
      EXPECT_EQ(single->name.toString(), "multiArityOp");
      EXPECT_TRUE(single->resultSort->equals(arg->getSort()));
      EXPECT_EQ(dynamicCast<ExpandableMonoFunction>(single)->family, nullptr);
      EXPECT_EQ(expandWith(*family, {arg}), arg);
    }
  }
}

TEST(MultiArityFunctionFamily, RefusesIndicesNoArgumentsAndAWrongResultSort) {
  Vocabulary v;
  CountingPtr<LeftAssocFunctionFamily> plus = new LeftAssocFunctionFamily(v.plus);
  CountingPtr<ChainableFunctionFamily> less = new ChainableFunctionFamily(v.lt, v.trueFn, v.andFn);
  for (FunctionFamily *family :
       {static_cast<FunctionFamily *>(plus.get()), static_cast<FunctionFamily *>(less.get())}) {
    expectRefused([&] { family->resolve({"2"}, {v.intSort(), v.intSort()}); });
    expectRefused([&] { family->resolve({}, {}); });
    expectRefused([&] { family->resolve({}, v.stackSort(), {v.intSort(), v.intSort()}); });
  }
  EXPECT_EQ(plus->resolve({}, v.intSort(), {v.intSort(), v.intSort()})->argSorts.size(), 2u);
  EXPECT_EQ(less->resolve({}, boolSort, {v.intSort(), v.intSort()})->argSorts.size(), 2u);
}

TEST(ChainableFunctionFamily, ConjoinsNeighbourComparisons) {
  Vocabulary v;
  CountingPtr<ChainableFunctionFamily> less = new ChainableFunctionFamily(v.lt, v.trueFn, v.andFn);
  EXPECT_EQ(show(expandWith(*less, {v.a, v.b})), "(< a b)");
  EXPECT_EQ(show(expandWith(*less, {v.a, v.b, v.c})), "(and (< a b) (< b c))");
  EXPECT_EQ(show(expandWith(*less, {v.a, v.b, v.c, v.d})), "(and (and (< a b) (< b c)) (< c d))");

  Expr chain = expandWith(*less, {v.a, v.b, v.c});
  auto conjunction = dynamicCast<FunctionApp>(chain);
  EXPECT_EQ(conjunction->function, v.andFn);
  EXPECT_EQ(dynamicCast<FunctionApp>(conjunction->args[0])->function, v.lt);

  Fn single = less->resolve({v.intSort()});
  EXPECT_EQ(single->name.toString(), "<");
  EXPECT_TRUE(single->resultSort->equals(boolSort));
  auto truth = dynamicCast<FunctionApp>(expandWith(*less, {v.a}));
  EXPECT_EQ(truth->function, v.trueFn);
  EXPECT_TRUE(truth->args.empty());
}

TEST(ChainableFunctionFamily, RefusesArgumentsOfDifferentSorts) {
  Vocabulary v;
  CountingPtr<ChainableFunctionFamily> less = new ChainableFunctionFamily(v.lt, v.trueFn, v.andFn);
  expectRefused([&] { less->resolve({v.intSort(), boolSort}); });
  expectRefused([&] { less->resolve({v.intSort(), v.intSort(), boolSort}); });
  // Equal sorts the binary operator does not take.
  expectRefused([&] { less->resolve({boolSort, boolSort}); }, "No such function is declared");
}

TEST(ChainableFunctionFamily, WrapsAnExistingFamily) {
  Vocabulary v;
  CountingPtr<FunctionFamily> binary = new MonoFunctionFamily(v.lt);
  CountingPtr<ChainableFunctionFamily> less =
      new ChainableFunctionFamily(binary, v.trueFn, v.andFn);
  EXPECT_EQ(less->binaryFamily, binary);
  EXPECT_EQ(show(expandWith(*less, {v.a, v.b, v.c})), "(and (< a b) (< b c))");
}

TEST(ExpansionCache, DistinguishesArgumentSortsByStructure) {
  Vocabulary v;
  CountingPtr<SortCtor> otherList = new SortCtor("List", 1);
  Fn single = new MonoFunction("id", {v.listSort()}, v.listSort());
  CountingPtr<LeftAssocFunctionFamily> family = new LeftAssocFunctionFamily(single);
  Fn ints = family->resolve({v.listSort()});
  EXPECT_EQ(family->resolve({v.listSort()}), ints);
  // Same text, different constructor: a different sort.
  EXPECT_NE(family->resolve({Sort::make(otherList, v.intSort())}), ints);
  EXPECT_NE(family->resolve({Sort::make(v.listCtor, boolSort)}), ints);
  EXPECT_NE(family->resolve({Sort::make(v.listCtor, v.listSort())}), ints);
  EXPECT_EQ(family->expansions().size(), 4u);
}

TEST(SimpleSortCtorFamily, AnswersOnlyWithoutIndices) {
  Vocabulary v;
  CountingPtr<SimpleSortCtorFamily> family = new SimpleSortCtorFamily(v.listCtor);
  EXPECT_EQ(family->resolve({}), v.listCtor);
  expectRefused([&] { family->resolve({"1"}); }, "No such sort is declared");
}
