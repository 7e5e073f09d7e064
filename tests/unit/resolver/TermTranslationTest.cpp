#include "resolver/ParseTreeTranslator.h"

#include "ExpressionText.h"
#include "ParsedInput.h"
#include "TranslatorVocabulary.h"

using ExpressionText::messageOf;
using ExpressionText::show;
using ParsedInput::parseTerm;
using Resolver::ParseTreeTranslator;
using TranslatorVocabulary::TypedSort;
using TranslatorVocabulary::Vocabulary;

namespace {

class TermTranslationTest : public ::testing::Test {
protected:
  TermTranslationTest() { vocabulary.declareInto(translator); }

  CountingPtr<SMTLibAbsyn::Expression> translate(const std::string &text) {
    ParsedInput::ParsedTerm parsed = parseTerm(text);
    return translator.translateTerm(parsed.term);
  }
  std::string shown(const std::string &text) { return show(translate(text)); }
  // On a translator of its own: after an error a translator is done.
  std::string error(const std::string &text) {
    ParseTreeTranslator fresh;
    vocabulary.declareInto(fresh);
    ParsedInput::ParsedTerm parsed = parseTerm(text);
    return messageOf([&] { fresh.translateTerm(parsed.term); });
  }

  Vocabulary vocabulary;
  ParseTreeTranslator translator;
};

} // namespace

TEST_F(TermTranslationTest, ResolvesApplicationsByTheSortsOfTheirArguments) {
  CountingPtr<SMTLibAbsyn::Expression> app = translate("(f 1 (g c))");
  EXPECT_EQ(show(app), "(f 1 (g c))");
  EXPECT_TRUE(app->getSort()->equals(SMTLibAbsyn::boolSort));
  EXPECT_EQ(dynamicCast<SMTLibAbsyn::FunctionApp>(app)->function, vocabulary.f);
  EXPECT_EQ(shown("((ind h 2) 3)"), "((ind h 2) 3)");
  EXPECT_EQ(shown("(as k Bool)"), "k");
  EXPECT_TRUE(translate("(as k Bool)")->getSort()->equals(SMTLibAbsyn::boolSort));
  EXPECT_EQ(shown("(+ 1 2 3)"), "(+ (+ 1 2) 3)");
  EXPECT_EQ(shown("(< 1 2 3)"), "(and (< 1 2) (< 2 3))");
  EXPECT_EQ(shown("(< 1)"), "true");
  EXPECT_EQ(shown("(+ (f 1 2))"), "(f 1 2)");
  EXPECT_TRUE(translator.pendingTerms.empty());
  EXPECT_TRUE(translator.results.empty());
}

TEST_F(TermTranslationTest, NumeralsAreLiteralsOfTheirDeclaredSort) {
  auto literal = dynamicCast<SMTLibAbsyn::Literal>(translate("42"));
  ASSERT_TRUE(literal);
  EXPECT_EQ(literal->text, "42");
  EXPECT_EQ(literal->sort, vocabulary.intSort);
}

TEST_F(TermTranslationTest, BoundVariablesBecomeDeBruijnIndices) {
  EXPECT_EQ(shown("(forall ((x Int) (y Int)) (f x y))"), "(forall ((x Int) (y Int)) (f #1 #0))");
  EXPECT_EQ(shown("(exists ((x Int)) (forall ((y Int)) (f x y)))"),
            "(exists ((x Int)) (forall ((y Int)) (f #1 #0)))");
  // The inner x hides the outer one.
  EXPECT_EQ(shown("(forall ((x Int) (y Int)) (forall ((x Int)) (f x y)))"),
            "(forall ((x Int) (y Int)) (forall ((x Int)) (f #0 #1)))");
  // A variable hides a function of the same name.
  EXPECT_EQ(shown("(forall ((c Bool)) c)"), "(forall ((c Bool)) #0)");
  EXPECT_TRUE(translator.boundNames().empty());
}

TEST_F(TermTranslationTest, LetsBindInParallel) {
  EXPECT_EQ(shown("(let ((x 1) (y (g 2))) (f x y))"), "(let ((x 1) (y (g 2))) (f #1 #0))");
  // The bound term x of y lies outside the let: it is the quantified x.
  EXPECT_EQ(shown("(forall ((x Int)) (let ((x 1) (y x)) (f x y)))"),
            "(forall ((x Int)) (let ((x 1) (y #0)) (f #1 #0)))");
  EXPECT_EQ(error("(let ((x 1) (y x)) (f x y))"),
            "The symbol x is not declared\n  in x \n  at line 1, column 38");
  // A let's sort is its body's, a term let is allowed.
  EXPECT_TRUE(translate("(let ((x 1)) (g x))")->getSort()->equals(vocabulary.intSort));
  EXPECT_TRUE(translator.boundNames().empty());
  EXPECT_TRUE(translator.results.empty());
}

TEST_F(TermTranslationTest, AnnotationsAreDropped) {
  EXPECT_EQ(shown("(annot (f 1 (annot 2 :weight 3)) :named n)"), "(f 1 2)");
}

// The term is the formula of a benchmark, behind the 22 bytes of
// "(benchmark b :formula ": its first byte is at column 23.
TEST_F(TermTranslationTest, ErrorsNameAndPlaceTheTermWhoseConstructionFailed) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"(forall ((x Int)) (+ x 1))", "The body of a quantifier has to be a boolean expression\n"
                                     "  in (forall ((x Int)) (+ x 1)) \n  at line 1, column 23"},
      {"(forall ((x Bool)) (as x Bool))",
       "Casts can only be applied to function symbols, not to (as x Bool) \n"
       "  in (as x Bool) \n  at line 1, column 42"},
      {"(forall ((x Int)) (x 1))",
       "Variable x cannot receive arguments\n  in (x 1) \n  at line 1, column 41"},
      {"(g (g (f 1 2)))", "The symbol g with argument sorts (Bool) is not declared\n"
                          "  in (g (f 1 2)) \n  at line 1, column 26"},
      {"(f (g 1) (+ 1 (f 2 3)))", "The symbol + with argument sorts (Int Bool) is not declared\n"
                                  "  in (+ 1 (f 2 3)) \n  at line 1, column 32"},
      {"(f 1.5 2)", "Literals of the kind 1 are not declared\n"
                    "  in 1.5 \n"
                    "  at line 1, column 26\n"
                    "  kind 1 is decimal literals, such as 1.5: only numerals have a sort"},
      {"(f\n  \"a\" 2)",
       "Literals of the kind 4 are not declared\n"
       "  in \"a\"\n"
       "  at line 2, column 3\n"
       "  kind 4 is string literals, such as \"text\": only numerals have a sort"},
      {"k", "More than one declaration exists for k\n  in k \n  at line 1, column 23"},
      {"(as k (List Int))", "The symbol k of sort (List Int) is not declared\n"
                            "  in (as k (List Int)) \n  at line 1, column 23"},
      {"(as k (List V))",
       "The sort V is not declared\n  in (as k (List V)) \n  at line 1, column 23"},
      // Expanding a quantifier translates its sorts: no term to name yet,
      // but the quantifier is the place.
      {"(g (forall ((x V)) true))", "The sort V is not declared\n  at line 1, column 26"},
      // Classic forms that parse but are not declared get a hint.
      {"(iff (f 1 2) (f 2 1))", "The symbol iff with argument sorts (Bool Bool) is not declared\n"
                                "  in (iff (f 1 2) (f 2 1)) \n"
                                "  at line 1, column 23\n"
                                "  hint: SMT-LIB 1.2's (iff F G) is written (= F G) here"},
      {"(if_then_else (f 1 2) 1 2)",
       "The symbol if_then_else with argument sorts (Bool Int Int) is not declared\n"
       "  in (if_then_else (f 1 2) 1 2) \n"
       "  at line 1, column 23\n"
       "  hint: SMT-LIB 1.2's (if_then_else F G H) is written (ite F G H) here"},
      {"(flet ($p (f 1 2)) (g $p))",
       "The symbol $p is not declared\n"
       "  in $p \n"
       "  at line 1, column 45\n"
       "  hint: SMT-LIB 1.2's (flet ($f F) G) is written (let ((f F)) G) here: one let for terms "
       "and formulas; $ is not needed"},
      // A hint is for an undeclared name only.
      {"(forall ((iff Bool)) (iff 1))",
       "Variable iff cannot receive arguments\n  in (iff 1) \n  at line 1, column 44"},
  };
  for (const auto &[term, message] : cases)
    EXPECT_EQ(error(term), message) << term;
}

TEST_F(TermTranslationTest, AnErrorLeavesAsAPlainTranslationException) {
  ParsedInput::ParsedTerm parsed = parseTerm("(g q)");
  try {
    translator.translateTerm(parsed.term);
    FAIL() << "no exception";
  } catch (const Resolver::NoSuchSymbolException &) {
    FAIL() << "the subclass was kept";
  } catch (const Resolver::TranslationException &error) {
    EXPECT_STREQ(error.what(), "The symbol q is not declared\n  in q \n  at line 1, column 26");
  }
}

TEST(TermTranslationDepth, NestingFarBeyondTheCallStackTranslates) {
  Vocabulary vocabulary;
  ParseTreeTranslator translator;
  vocabulary.declareInto(translator);
  // Built by hand: the parser bounds nesting far below this.
  constexpr int depth = 200000;
  Term *term = new ConstantTerm(new NumConstant("1"));
  for (int i = 0; i < depth; ++i)
    term = new FunctionTerm(new IdentifierRef(new SymbolIdent("g")), new ListTerm(term));
  std::unique_ptr<Term, ParsedInput::TreeDisposer> owner(term);
  CountingPtr<SMTLibAbsyn::Expression> result = translator.translateTerm(term);
  int applications = 0;
  for (CountingPtr<SMTLibAbsyn::Expression> e = result; e->numChildren() > 0; e = e->child(0))
    ++applications;
  EXPECT_EQ(applications, depth);
}

TEST(TermTranslationDepth, LongArgumentListsExpandInOnePass) {
  Vocabulary vocabulary;
  ParseTreeTranslator translator;
  vocabulary.declareInto(translator);
  constexpr int count = 100000;
  ListTerm *args = nullptr;
  for (int i = 0; i < count; ++i)
    args = new ListTerm(new ConstantTerm(new NumConstant(std::to_string(i))), args);
  std::unique_ptr<Term, ParsedInput::TreeDisposer> owner(
      new FunctionTerm(new IdentifierRef(new SymbolIdent("+")), args));
  CountingPtr<SMTLibAbsyn::Expression> sum = translator.translateTerm(owner.get());
  // Left-nested: the innermost application holds the first two arguments.
  int additions = 0;
  CountingPtr<SMTLibAbsyn::Expression> e = sum;
  for (; dynamicCast<SMTLibAbsyn::FunctionApp>(e); e = e->child(0))
    ++additions;
  EXPECT_EQ(additions, count - 1);
  EXPECT_EQ(show(e), std::to_string(count - 1));
}
