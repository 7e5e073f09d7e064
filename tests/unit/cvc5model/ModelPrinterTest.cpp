#include "ReaderFixture.h"

#include "absyn/MonoFunction.h"
#include "model/ModelPrinter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Models::Value;

Value i(std::int64_t n) {
  return Value::integer(n);
}
Value e(std::int64_t n) {
  return Value::element("Elem", n);
}

const char *const kBenchmark =
    "(benchmark b :logic LRM :extrasorts ((Elem 0))\n"
    " :extrafuns ((n Int) (s (Set Int)) (ss (Set (Set Bool))) (l (List Elem))\n"
    "             (m (Map Int (List Int))) (t ((ind Tuple 2) Int ((ind Tuple 2) Elem Bool)))\n"
    "             (f Int Int) (x_1 Int))\n"
    " :formula true)";

// The sort of the declared constant name.
const SMTLibAbsyn::Sort &sortOf(const Resolver::Benchmark &benchmark, const std::string &name) {
  for (const auto &function : benchmark.extraFunctions)
    if (function->name.name == name)
      return *function->resultSort;
  std::abort();
}

struct TermCase {
  const char *constant;
  Value value;
  std::string term;
};

// Canonical terms: sets by their sorted elements, maps by their keys in order, so that equal
// values print alike however they were built.
TEST(ModelPrinter, WritesCanonicalTermsOfEachSort) {
  Cvc5Model::Cvc5Translation translation = translateText(kBenchmark);
  Models::Model model;
  model.universes["Elem"] = 2;
  Models::ModelPrinter printer(*translation.benchmark, model);
  const std::vector<TermCase> cases = {
      {"n", i(7), "7"},
      {"n", i(-7), "(- 7)"},
      {"n", i(std::numeric_limits<std::int64_t>::min()), "(- 9223372036854775808)"},
      {"s", Value::set({}), "(as emptySet (Set Int))"},
      {"s", Value::set({i(3), i(-1), i(3), i(2)}), "(insert (- 1) 2 3 (as emptySet (Set Int)))"},
      {"ss", Value::set({Value::set({Value::boolean(true)}), Value::set({})}),
       "(insert (as emptySet (Set Bool)) (insert true (as emptySet (Set Bool))) "
       "(as emptySet (Set (Set Bool))))"},
      {"l", Value::list({e(1), e(0), e(1)}), "(cons Elem_1 Elem_0 Elem_1 (as nil (List Elem)))"},
      {"l", Value::list({}), "(as nil (List Elem))"},
      {"m", Value::map({{i(5), Value::list({i(1)})}, {i(2), Value::list({})}}),
       "(overwrite (overwrite (as emptyMap (Map Int (List Int))) 2 (as nil (List Int))) 5 "
       "(cons 1 (as nil (List Int))))"},
      {"m", Value::map({}), "(as emptyMap (Map Int (List Int)))"},
      {"t", Value::tuple({i(0), Value::tuple({e(1), Value::boolean(false)})}),
       "((ind tuple 2) 0 ((ind tuple 2) Elem_1 false))"},
  };
  for (const TermCase &c : cases)
    EXPECT_EQ(printer.term(c.value, sortOf(*translation.benchmark, c.constant)), c.term)
        << c.value.toString();
}

TEST(ModelPrinter, StatesElementsConstantsAndTablesApartFromDeclaredNames) {
  Cvc5Model::Cvc5Translation translation = translateText(kBenchmark);
  Models::Model model;
  model.universes["Elem"] = 2;
  model.constants["n"] = i(1);
  model.constants["x_1"] = i(2);
  model.constants["l"] = Value::list({e(1)});
  Models::FunctionTable table;
  table.entries[{i(3)}] = i(4);
  table.fallback = i(0);
  model.functions["f"] = table;
  std::vector<std::string> expected = {
      ":extrafuns ((Elem_0 Elem) (Elem_1 Elem))",
      ":assumption (distinct Elem_0 Elem_1)",
      // x_1 is declared: the bound variable is another name.
      ":assumption (forall ((x_1_ Elem)) (or (= x_1_ Elem_0) (= x_1_ Elem_1)))",
      ":assumption (= n 1)",
      ":assumption (= l (cons Elem_1 (as nil (List Elem))))",
      ":assumption (forall ((x_1_ Int)) (= (f x_1_) (ite (= x_1_ 3) 4 0)))",
      ":assumption (= x_1 2)",
  };
  EXPECT_EQ(Models::ModelPrinter(*translation.benchmark, model).lines(), expected);

  // Without a universe, the elements the values use are named, and no more are claimed.
  model.universes.clear();
  std::vector<std::string> open = Models::ModelPrinter(*translation.benchmark, model).lines();
  ASSERT_GE(open.size(), 2u);
  EXPECT_EQ(open[0], ":extrafuns ((Elem_0 Elem) (Elem_1 Elem))");
  EXPECT_EQ(open[1], ":assumption (distinct Elem_0 Elem_1)");
  EXPECT_EQ(open[2], ":assumption (= n 1)");
}

} // namespace
