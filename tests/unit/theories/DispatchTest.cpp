#include "TheoryTestSupport.h"

#include "absyn/Expression.h"
#include "theories/LRM.h"
#include "theories/LogicFactories.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;

const std::vector<std::string> fallback = {"visitFunction"};

// Theory operations are recognised by the identity of their functions and
// families, never by their names.
TEST(TheoryDispatch, RecognisesByIdentityNotByName) {
  // A user function named like an operation of a theory the logic lacks.
  Translation user =
      translate("ListWithLength", "", "(card (List Int) Int) (l (List Int))", "(card l)");
  ASSERT_TRUE(user.term) << user.error;
  EXPECT_EQ(slotsFor(*user.benchmark->theory, user.term), fallback);

  Translation list = translate("ListWithLength", "", "(l (List Int))", "(cons 1 l)");
  ASSERT_TRUE(list.term) << list.error;
  EXPECT_EQ(slotsFor(*list.benchmark->theory, list.term), std::vector<std::string>{"visitCons"});

  // The same kind of application made by other theory objects.
  Translation other = translate("ListWithLength", "", "(l (List Int))", "(cons 1 l)");
  ASSERT_TRUE(other.term) << other.error;
  EXPECT_EQ(slotsFor(*other.benchmark->theory, list.term), fallback);
  EXPECT_EQ(slotsFor(*Theories::makeLrmTheory(), list.term), fallback);
  EXPECT_EQ(slotsFor(*Theories::makeSetsTheory(), list.term), fallback);

  Translation integer = translate("FiniteMap", "", "(x Int)", "(+ x 1)");
  ASSERT_TRUE(integer.term) << integer.error;
  EXPECT_EQ(slotsFor(*other.benchmark->theory, integer.term), fallback);
}

// Each theory class answers for its own operations and those of the
// theories it includes, and for nothing else.
TEST(TheoryDispatch, EachTheoryAnswersForWhatItIncludes) {
  Translation lrm = translate("LRM", "",
                              "(l (List Int)) (s (Set Int)) (m (Map Int Int)) (x Int) "
                              "(pr ((ind Tuple 2) Int Int))",
                              "(ite (and (in 1 (elems l)) (< x 2)) (+ (card s) (length l) (apply m "
                              "x) ((ind project 2 1) pr)) 0)");
  ASSERT_TRUE(lrm.term) << lrm.error;
  auto *theory = static_cast<Theories::LRM *>(lrm.benchmark->theory);
  const std::vector<std::string> operations = {
      "ite", "and", "in", "elems", "<", "+", "card", "length", "apply", "(ind project 2 1)"};
  std::vector<CountingPtr<SMTLibAbsyn::FunctionApp>> apps;
  for (const std::string &operation : operations)
    apps.push_back(firstApplicationOf(lrm.term, operation));

  struct Case {
    Theories::Theory *theory;
    const char *name;
    std::vector<std::string> slots; // one per operation
  };
  const std::vector<Case> cases = {
      {theory,
       "LRM",
       {"visitIte", "visitAnd", "visitIn", "visitElems", "visitLt", "visitPlus", "visitCard",
        "visitLength", "visitApply", "visitProject"}},
      {theory->core,
       "core",
       {"visitIte", "visitAnd", "visitFunction", "visitFunction", "visitFunction", "visitFunction",
        "visitFunction", "visitFunction", "visitFunction", "visitFunction"}},
      {theory->integers,
       "integers",
       {"visitIte", "visitAnd", "visitFunction", "visitFunction", "visitLt", "visitPlus",
        "visitFunction", "visitFunction", "visitFunction", "visitFunction"}},
      {theory->sets,
       "sets",
       {"visitIte", "visitAnd", "visitIn", "visitFunction", "visitLt", "visitPlus", "visitCard",
        "visitFunction", "visitFunction", "visitFunction"}},
      {theory->lists,
       "lists",
       {"visitIte", "visitAnd", "visitFunction", "visitFunction", "visitLt", "visitPlus",
        "visitFunction", "visitLength", "visitFunction", "visitFunction"}},
      {theory->maps,
       "maps",
       {"visitIte", "visitAnd", "visitIn", "visitFunction", "visitLt", "visitPlus", "visitCard",
        "visitFunction", "visitApply", "visitFunction"}},
      {theory->relations,
       "relations",
       {"visitIte", "visitAnd", "visitIn", "visitFunction", "visitLt", "visitPlus", "visitCard",
        "visitFunction", "visitFunction", "visitProject"}},
  };
  for (const Case &row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> slots;
    for (const auto &app : apps) {
      ASSERT_TRUE(app);
      std::vector<std::string> called = slotsFor(*row.theory, app);
      ASSERT_EQ(called.size(), 1u);
      slots.push_back(called[0]);
    }
    EXPECT_EQ(slots, row.slots);
  }
}

} // namespace
