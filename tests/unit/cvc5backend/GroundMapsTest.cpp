// Which map sorts get the ground instances and which the quantified axioms,
// and the macros whose applications are printed as their bodies.
#include "cvc5backend/ScriptWriter.h"
#include "resolver/TranslateBenchmark.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string script(const std::string &input) {
  std::FILE *stream = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
  auto benchmark = Resolver::translateBenchmark(stream, nullptr);
  std::fclose(stream);
  return Cvc5Backend::ScriptWriter(nullptr, benchmark).script();
}

std::size_t occurrences(const std::string &text, const std::string &part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(Cvc5GroundMaps, GroundOrQuantifiedPerSort) {
  struct Case {
    const char *what;
    std::string input;
    std::size_t ground, quantified, tables = 0; // map sorts with each kind of axioms
  };
  const std::string maps = "(benchmark b :logic FiniteMap ";
  const std::string lrm = "(benchmark b :logic LRM ";
  const Case cases[] = {
      {"maps in a set", maps + ":extrafuns ((m (Map Int Int)) (s (Set (Map Int Int))))"
                               ":formula (in (overwrite m 1 2) s))",
       1, 0},
      {"a map of maps and its values",
       maps + ":extrafuns ((m (Map Int (Map Int Int))))"
              ":formula (= (apply (apply m 1) 2) 3))",
       2, 0},
      {"maps in a list and a tuple",
       lrm + ":extrafuns ((l (List (Map Int Bool))) (t ((ind Tuple 2) (Map Int Bool) Int)))"
             ":formula (= (head l) ((ind project 2 1) t)))",
       1, 0},
      // Few maps: an enumeration of them, with the tables, also beside a
      // quantifier; a sort holding them can still be ground.
      {"few maps in a set", maps + ":extrafuns ((s (Set (Map Bool Bool))))"
                                   ":formula (= (card s) 10))",
       0, 0, 1},
      {"few maps as values of a map",
       maps + ":extrafuns ((m (Map Int (Map Bool Bool))))"
              ":formula (forall ((i Int)) (= (apply m i) (apply m 1))))",
       0, 1, 1},
      {"few maps as values of a ground map",
       maps + ":extrafuns ((m (Map Int (Map Bool Bool))))"
              ":formula (= (apply m 2) (apply m 3)))",
       1, 0, 1},
      // A set of Bool has 4 values, a map from it 5^4: too many to list.
      {"many maps of a bounded sort in a set",
       maps + ":extrafuns ((s (Set (Map (Set Bool) Bool))))"
              ":formula (= (card s) 10))",
       0, 1, 0},
      // A quantifier anywhere sees maps inside a set that no term names.
      {"a quantifier beside maps in a set",
       maps + ":extrafuns ((s (Set (Map Int Int))) (a Int))"
              ":formula (and (forall ((x Int)) (>= (* x x) 0)) (= (card s) a)))",
       0, 1},
      {"range of closed maps",
       maps + ":extrafuns ((m (Map Int (Map Int Int))))"
              ":formula (= (range (overwrite m 1 (apply m 2))) (range m)))",
       2, 0},
      {"range beside restricts and subtracts",
       maps + ":extrafuns ((m (Map Int Int)) (s (Set Int)) (t (Set Int)))"
              ":formula (= (range (restrict (subtract m t) s)) (range m)))",
       1, 0},
      // range beside five sets of restricts has the quantified axioms; the
      // inner sort follows the sort it is inside, a sort inside no other
      // stays ground.
      {"range and five restricts of the outer map",
       maps + ":extrafuns ((m (Map Int (Map Int Int))) (n (Map Int Bool)))"
              ":formula (and (= (range m) (range (restrict (restrict (restrict (restrict "
              "(restrict m (insert 1 (as emptySet (Set Int)))) (insert 2 (as emptySet (Set Int)))) "
              "(insert 3 (as emptySet (Set Int)))) (insert 4 (as emptySet (Set Int)))) "
              "(insert 5 (as emptySet (Set Int)))))) (apply n 1)))",
       1, 2},
      {"a quantifier beside maps in a set and a map inside no other sort",
       maps + ":extrafuns ((m (Map Int Bool)) (s (Set (Map Bool Int))))"
              ":formula (and (apply m 1) (forall ((x Int)) (= (card s) x))))",
       1, 1},
      {"a macro's body applied to closed terms",
       maps + ":extrafuns ((m (Map Int Int)) (put ((n (Map Int Int)) (i Int)) (overwrite n i 7)))"
              ":formula (= (apply (put m 1) 1) 7))",
       1, 0},
  };
  for (const Case &c : cases) {
    const std::string text = script(c.input);
    EXPECT_EQ(occurrences(text, " are closed terms: the axioms hold"), c.ground) << c.what;
    EXPECT_EQ(occurrences(text, "; Extensionality"), c.quantified) << c.what;
    EXPECT_EQ(occurrences(text, " are the values of the enumeration"), c.tables) << c.what;
  }
}

// The define-fun stays; an expanded application leaves the body's terms
// closed, so that the instances of inds and elems are stated for them.
TEST(Cvc5GroundMaps, MacroBodiesExpanded) {
  const std::string text =
      script("(benchmark b :logic LRM :extrafuns ((l (List Int)) (a Int))"
             ":extrafuns ((mem ((x Int) (p (List Int))) (in x (elems p))))"
             ":formula (mem a (cons 0 l)))");
  EXPECT_NE(text.find("(define-fun mem ((?x Int) (?p (Seq Int))) Bool"), std::string::npos);
  EXPECT_NE(text.find("(assert (set.member (tuple a) (elems_List_Int (seq.++ (seq.unit 0) l))))"),
            std::string::npos);
  EXPECT_EQ(text.find("elems by cases on the list."), std::string::npos);
}

} // namespace
