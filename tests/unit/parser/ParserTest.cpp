#include "ParseHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace {

using namespace ParseHelpers;

const char *const kSyntaxError = "error: syntax error\n";
const char *const kExhausted = "error: memory exhausted\n";

// Inputs that are not benchmarks, each rejected at some token.
const char *const rejected[] = {
    "",
    "(benchmark b)",
    "(benchmark b :extrasorts ())",
    "(benchmark b :extrafuns ())",
    "(benchmark b :extrasorts (U))",
    "(benchmark b :extrasorts ((U)))",
    "(benchmark b :extrasorts ((U 0 1)))",
    "(benchmark b :extrasorts ((S (Set))))",
    "(benchmark b :extrasorts (((ind U) 0)))",
    "(benchmark b :extrafuns ((c)))",
    "(benchmark b :extrafuns (c Int))",
    "(benchmark b :extrafuns ((f ((x Int)))))",
    "(benchmark b :extrafuns ((f () p)))",
    "(benchmark b :extrafuns ((f :k Int)))",
    "(benchmark b :extrafuns ((NUMERAL)))",
    "(benchmark b :extrafuns ((0 Int Int)))",
    "(benchmark b :formula (f))",
    "(benchmark b :formula ())",
    "(benchmark b :formula (forall (x Int) (p x)))",
    "(benchmark b :formula (forall () p))",
    "(benchmark b :formula (forall ((x Int))))",
    "(benchmark b :formula (flet ((f true)) f))",
    "(benchmark b :formula (let () p))",
    "(benchmark b :formula (let ((x)) p))",
    "(benchmark b :formula (let ((x 1)) p q))",
    "(benchmark b :formula (annot t :a 1 :b 2))",
    "(benchmark b :formula (annot t))",
    "(benchmark b :formula (ind f))",
    "(benchmark b :formula (ind f x))",
    "(benchmark b :formula (as f))",
    "(benchmark b :formula ((f) x))",
    "(benchmark b :formula ((as f Int)))",
    "(benchmark b :formula (1 x))",
    "(benchmark b :formula let)",
    "(benchmark b :formula [p])",
    "(benchmark b :formula p :k (a :b))",
    "(benchmark b :source (:k))",
    "(benchmark b :source (let))",
    "(benchmark b :status maybe)",
    "(benchmark b :notes x)",
    "(benchmark b :logic (A))",
    "(benchmark let :formula p)",
    "(Benchmark b :formula p)",
    "benchmark b :formula p",
    "(benchmark b :formula p",
    "(benchmark b :formula p) x",
    "(benchmark b :formula p) )",
    "(benchmark b :formula p)(benchmark c :formula p)",
    "(benchmark b :formula \"open",
    "(benchmark b :formula |a_b|)",
};

TEST(Parser, RejectsWhatTheGrammarDoesNotAdmit) {
  for (const char *input : rejected) {
    ParseOutcome outcome = parseText(input);
    EXPECT_EQ(outcome.tree, nullptr) << input;
    EXPECT_EQ(outcome.errors, kSyntaxError) << input;
  }
}

struct TermCase {
  const char *term;
  const std::type_info &termClass;
  const char *printed;
};

const TermCase terms[] = {
    {"f", typeid(NullaryTerm), "f "},
    {"(f x (g 1))", typeid(FunctionTerm), "(f x (g 1)) "},
    {"(forall ((x Int) (y Int)) (p x y))", typeid(QuantifierTerm),
     "(forall ((x Int) (y Int)) (p x y)) "},
    {"(exists ((s (Set Int))) p)", typeid(QuantifierTerm), "(exists ((s (Set Int))) p) "},
    {"(let ((x 1)) x)", typeid(LetTerm), "(let ((x 1)) x) "},
    {"(let ((x 1) (y (f 2))) (+ x y))", typeid(LetTerm), "(let ((x 1) (y (f 2))) (+ x y)) "},
    {"(annot t :named n)", typeid(AnnotationTerm), "(annot t :named n) "},
    {"(annot t :mark)", typeid(AnnotationTerm), "(annot t :mark) "},
    {"(annot (f x) :k (a (b 1) ()))", typeid(AnnotationTerm), "(annot (f x) :k (a (b 1) ())) "},
    {"((as f (Set Int)) x)", typeid(FunctionTerm), "((as f (Set Int)) x) "},
    {"(as nil (List Int))", typeid(NullaryTerm), "(as nil (List Int)) "},
    {"(as (ind f 1) ((ind A 2) Int))", typeid(NullaryTerm), "(as (ind f 1) ((ind A 2) Int)) "},
    {"(ind f 1 2)", typeid(NullaryTerm), "(ind f 1 2) "},
    {"((ind f 1) x)", typeid(FunctionTerm), "((ind f 1) x) "},
    {"1.5", typeid(ConstantTerm), "1.5 "},
    {"#hexA0", typeid(ConstantTerm), "#hexA0 "},
    {"\"s\"", typeid(ConstantTerm), "\"s\""},
    {"(f \"a\" x)", typeid(FunctionTerm), "(f \"a\"x) "},
    {"(f ; comment\n  x\n)", typeid(FunctionTerm), "(f x) "},
};

TEST(Parser, TermsOfEveryShape) {
  for (const TermCase &c : terms) {
    ParseOutcome outcome = parseText(withFormula(c.term));
    Term *term = formulaOf(outcome);
    ASSERT_NE(term, nullptr) << c.term << ": " << outcome.errors;
    EXPECT_EQ(typeid(*term), c.termClass) << c.term;
    EXPECT_EQ(printNode(term), c.printed);
    EXPECT_EQ(outcome.errors, "");
  }
}

TEST(Parser, FunctionPositionHoldsCastOrIndexedIdentifier) {
  ParseOutcome outcome = parseText(withFormula("((as f (Set Int)) (ind g 1) x)"));
  auto *application = dynamic_cast<FunctionTerm *>(formulaOf(outcome));
  ASSERT_NE(application, nullptr);
  auto *cast = dynamic_cast<CastIdentifierRef *>(application->symbolRef);
  ASSERT_NE(cast, nullptr);
  EXPECT_NE(dynamic_cast<CompositeSort *>(cast->sort), nullptr);
  auto *second = dynamic_cast<NullaryTerm *>(application->listTerm->term);
  ASSERT_NE(second, nullptr);
  auto *reference = dynamic_cast<IdentifierRef *>(second->symbolRef);
  ASSERT_NE(reference, nullptr);
  auto *indexed = dynamic_cast<IndexIdent *>(reference->identifier);
  ASSERT_NE(indexed, nullptr);
  EXPECT_EQ(indexed->symbol, "g");
  auto *index = dynamic_cast<Index *>(indexed->listIndexC->indexC);
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->numeral, "1");
}

TEST(Parser, BenchmarkWithItsAttributesInOrder) {
  ParseOutcome outcome =
      parseText("(benchmark b :logic LRM :extrasorts ((U 0)) :extrafuns ((u U) (f U Int))\n"
                " :assumption (forall ((y U)) (>= (f y) 0)) :formula (> (f u) 0))\n");
  Benchmark *benchmark = asBenchmark(outcome);
  ASSERT_NE(benchmark, nullptr) << outcome.errors;
  EXPECT_EQ(benchmark->symbol, "b");
  const std::type_info *expected[] = {&typeid(LogicAttribute), &typeid(ExtraSortsAttribute),
                                      &typeid(ExtraFunsAttribute), &typeid(AssumptionAttribute),
                                      &typeid(FormulaAttribute)};
  ListAttribute *list = benchmark->listAttribute;
  for (const std::type_info *attributeClass : expected) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(typeid(*list->attribute), *attributeClass);
    list = list->listAttribute;
  }
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(dynamic_cast<LogicAttribute *>(benchmark->listAttribute->attribute)->symbol, "LRM");
}

TEST(Parser, DeclarationsOfEveryKind) {
  ParseOutcome outcome =
      parseText("(benchmark b :extrasorts ((U 0) (S (Set Int) :k) ((ind A 2) 1))"
                " :extrafuns ((c Int) (f ((x Int) (y Int)) (+ x y) :m) (NUMERAL Int) (0 Int :k v)"
                " (g ((ind A 1) Int) Int)))");
  Benchmark *benchmark = asBenchmark(outcome);
  ASSERT_NE(benchmark, nullptr) << outcome.errors;
  auto *sorts = dynamic_cast<ExtraSortsAttribute *>(benchmark->listAttribute->attribute);
  ASSERT_NE(sorts, nullptr);
  ListSortDeclC *sortDecls = sorts->listSortDeclC;
  auto *arity = dynamic_cast<SortDecl *>(sortDecls->sortDeclC);
  ASSERT_NE(arity, nullptr);
  EXPECT_EQ(arity->numeral, "0");
  EXPECT_EQ(arity->listAnnotation, nullptr);
  auto *synonym = dynamic_cast<SortSynonymDecl *>(sortDecls->listSortDeclC->sortDeclC);
  ASSERT_NE(synonym, nullptr);
  ASSERT_NE(synonym->listAnnotation, nullptr);
  auto *indexedSort = dynamic_cast<SortDecl *>(sortDecls->listSortDeclC->listSortDeclC->sortDeclC);
  ASSERT_NE(indexedSort, nullptr);
  EXPECT_NE(dynamic_cast<IndexIdent *>(indexedSort->identifier), nullptr);

  auto *funs =
      dynamic_cast<ExtraFunsAttribute *>(benchmark->listAttribute->listAttribute->attribute);
  ASSERT_NE(funs, nullptr);
  const std::type_info *expected[] = {&typeid(FunctionDecl), &typeid(MacroDecl),
                                      &typeid(MetaConstantDecl), &typeid(ConstantDecl),
                                      &typeid(FunctionDecl)};
  ListFunctionDeclC *list = funs->listFunctionDeclC;
  for (const std::type_info *declClass : expected) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(typeid(*list->functionDeclC), *declClass);
    list = list->listFunctionDeclC;
  }
  EXPECT_EQ(list, nullptr);

  auto *constant = dynamic_cast<FunctionDecl *>(funs->listFunctionDeclC->functionDeclC);
  ASSERT_NE(constant->listSort, nullptr);
  EXPECT_EQ(constant->listSort->listSort, nullptr);
  EXPECT_EQ(constant->listAnnotation, nullptr);
  auto *macro =
      dynamic_cast<MacroDecl *>(funs->listFunctionDeclC->listFunctionDeclC->functionDeclC);
  EXPECT_EQ(printNode(macro), "(f ((x Int) (y Int)) (+ x y) :m) ");
}

TEST(Parser, AnnotationAttributesAndSExpressions) {
  ParseOutcome outcome =
      parseText("(benchmark b :source (a (b 1) 7) :mark :logic L :k () :n \"s\" :h #bin1)");
  Benchmark *benchmark = asBenchmark(outcome);
  ASSERT_NE(benchmark, nullptr) << outcome.errors;
  auto *source = dynamic_cast<AnnotationAttribute *>(benchmark->listAttribute->attribute);
  ASSERT_NE(source, nullptr);
  auto *annotation = dynamic_cast<AttrAnnotation *>(source->annotation);
  EXPECT_EQ(annotation->keyword, ":source");
  auto *value = dynamic_cast<SomeAttrParam *>(annotation->attrParam);
  ASSERT_NE(value, nullptr);
  auto *outer = dynamic_cast<ParenSExpr *>(value->sExpr);
  ASSERT_NE(outer, nullptr);
  EXPECT_NE(dynamic_cast<SymbolSExpr *>(outer->listSExpr->sExpr), nullptr);
  EXPECT_NE(dynamic_cast<ParenSExpr *>(outer->listSExpr->listSExpr->sExpr), nullptr);
  EXPECT_NE(dynamic_cast<ConstantSExpr *>(outer->listSExpr->listSExpr->listSExpr->sExpr), nullptr);

  auto *mark =
      dynamic_cast<AnnotationAttribute *>(benchmark->listAttribute->listAttribute->attribute);
  ASSERT_NE(mark, nullptr);
  EXPECT_NE(
      dynamic_cast<NoAttrParam *>(dynamic_cast<AttrAnnotation *>(mark->annotation)->attrParam),
      nullptr);
  EXPECT_EQ(printNode(benchmark),
            "(benchmark b :source (a (b 1) 7) :mark :logic L :k () :n \"s\":h #bin1) ");

  auto *empty = dynamic_cast<AnnotationAttribute *>(
      benchmark->listAttribute->listAttribute->listAttribute->listAttribute->attribute);
  ASSERT_NE(empty, nullptr);
  auto *emptyValue =
      dynamic_cast<SomeAttrParam *>(dynamic_cast<AttrAnnotation *>(empty->annotation)->attrParam);
  auto *emptyList = dynamic_cast<ParenSExpr *>(emptyValue->sExpr);
  ASSERT_NE(emptyList, nullptr);
  EXPECT_EQ(emptyList->listSExpr, nullptr);
}

TEST(Parser, TokenTextsAreKeptExactly) {
  ParseOutcome outcome = parseText(
      "(benchmark |odd name| :logic |L x| :notes \"a\\\"b\\nc\" :status unsat :family F)");
  Benchmark *benchmark = asBenchmark(outcome);
  ASSERT_NE(benchmark, nullptr) << outcome.errors;
  EXPECT_EQ(benchmark->symbol, "|odd name|");
  auto *notes = dynamic_cast<NotesAttribute *>(benchmark->listAttribute->listAttribute->attribute);
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->string, "a\"b\nc");
  auto *status = dynamic_cast<StatusAttribute *>(
      benchmark->listAttribute->listAttribute->listAttribute->attribute);
  ASSERT_NE(status, nullptr);
  EXPECT_NE(dynamic_cast<UnSatStatus *>(status->status), nullptr);
}

// Nesting one construct n levels deep, the innermost being leaf.
struct Nesting {
  const char *name;
  std::string open, leaf, close;
};

std::string nestedBenchmark(const Nesting &nesting, std::size_t depth) {
  return repeat(nesting.open, depth) + nesting.leaf + repeat(nesting.close, depth);
}

const Nesting nestings[] = {
    {"application", "(f ", "x", ")"},
    {"let body", "(let ((v 1)) ", "v", ")"},
    {"quantifier body", "(forall ((x Int)) ", "p", ")"},
    {"annotation", "(annot ", "p", " :k)"},
    {"binding value", "(let ((v ", "1", ")) v)"},
};

TEST(Parser, DeepNestingParsesUpToTheStackLimit) {
  for (const Nesting &nesting : nestings) {
    ParseOutcome outcome = parseText(withFormula(nestedBenchmark(nesting, 1000)));
    EXPECT_NE(outcome.tree, nullptr) << nesting.name << ": " << outcome.errors;
    std::string printed = printNode(formulaOf(outcome));
    EXPECT_EQ(printed.size(), nestedBenchmark(nesting, 1000).size() + 1) << nesting.name;
  }
  ParseOutcome outcome = parseText(withFormula(nestedBenchmark(nestings[0], 2000)));
  EXPECT_NE(outcome.tree, nullptr);
}

TEST(Parser, TooDeepNestingExhaustsTheStack) {
  for (const Nesting &nesting : nestings) {
    ParseOutcome outcome = parseText(withFormula(nestedBenchmark(nesting, 20000)));
    EXPECT_EQ(outcome.tree, nullptr) << nesting.name;
    EXPECT_EQ(outcome.errors, kExhausted) << nesting.name;
  }
  const std::string sorts[] = {
      "(benchmark b :extrafuns ((c " + repeat("(List ", 20000) + "Int" + repeat(")", 20000) + ")))",
      "(benchmark b :source " + repeat("(", 20000) + repeat(")", 20000) + ")",
      "(benchmark b :formula (as nil " + repeat("(L ", 20000) + "I" + repeat(")", 20000) + "))",
  };
  for (const std::string &input : sorts) {
    ParseOutcome outcome = parseText(input);
    EXPECT_EQ(outcome.tree, nullptr);
    EXPECT_EQ(outcome.errors, kExhausted);
  }
}

// Where the limit lies: two entries per (f ...) level, plus the benchmark's.
TEST(Parser, NestingLimitIsAboutFiveThousandApplications) {
  EXPECT_NE(parseText(withFormula(nestedBenchmark(nestings[0], 4900))).tree, nullptr);
  ParseOutcome outcome = parseText(withFormula(nestedBenchmark(nestings[0], 5100)));
  EXPECT_EQ(outcome.tree, nullptr);
  EXPECT_EQ(outcome.errors, kExhausted);
  // Sorts and S-expressions nest as deeply.
  EXPECT_NE(parseText("(benchmark b :extrafuns ((c " + repeat("(L ", 4900) + "I" +
                      repeat(")", 4900) + ")) :formula p)")
                .tree,
            nullptr);
  EXPECT_NE(parseText("(benchmark b :k " + repeat("(", 4900) + repeat(")", 4900) + ")").tree,
            nullptr);
}

// The deepest nesting of each construct that fits a 10000-entry LR stack,
// counted from the grammar: the benchmark's "(", "benchmark", name and the
// attribute keyword, plus the initial state, lie below the outermost level.
// One level more must exhaust the stack.
TEST(Parser, NestingStopsWhereTheStackWouldPassTenThousandEntries) {
  struct Limit {
    const char *name;
    std::function<std::string(std::size_t)> input;
    std::size_t deepest; // entries at the deepest point: see each case
  };
  auto formula = [](const Nesting &nesting) {
    return [nesting](std::size_t depth) { return withFormula(nestedBenchmark(nesting, depth)); };
  };
  const Limit limits[] = {
      // 5 + 2 per level + 2 more at the innermost ")": 2n + 7
      {"application", formula(nestings[0]), 4996},
      // 5 + 5 per level + the body and ")": 5n + 7
      {"let body", formula(nestings[1]), 1998},
      {"quantifier body", formula(nestings[2]), 1998},
      // 5 + 2 per level + term, annotation and ")": 2n + 8, exactly 10000
      {"annotation", formula(nestings[3]), 4996},
      {"binding value", formula(nestings[4]), 1998},
      // 8 below the sort + 2 per level + 2 at the innermost ")": 2n + 10
      {"sort",
       [](std::size_t depth) {
         return "(benchmark b :extrafuns ((c " + repeat("(L ", depth) + "I" + repeat(")", depth) +
                ")) :formula p)";
       },
       4995},
      // 5 + 2 per level + 1 at the innermost ")": 2n + 6
      {"S-expression",
       [](std::size_t depth) {
         return "(benchmark b :k " + repeat("(", depth) + repeat(")", depth) + ")";
       },
       4997},
  };
  for (const Limit &limit : limits) {
    ParseOutcome fits = parseText(limit.input(limit.deepest));
    EXPECT_NE(fits.tree, nullptr) << limit.name << ": " << fits.errors;
    ParseOutcome exhausted = parseText(limit.input(limit.deepest + 1));
    EXPECT_EQ(exhausted.tree, nullptr) << limit.name;
    EXPECT_EQ(exhausted.errors, kExhausted) << limit.name;
  }
}

TEST(Parser, SyntaxErrorInsideDeepNesting) {
  ParseOutcome outcome = parseText(withFormula(repeat("(f ", 1000) + "x" + repeat(")", 999)));
  EXPECT_EQ(outcome.tree, nullptr);
  EXPECT_EQ(outcome.errors, kSyntaxError);
}

TEST(Parser, ListsOfAnyLengthDoNotCountAgainstTheLimit) {
  const std::size_t arguments = 1000000;
  ParseOutcome flat = parseText(withFormula("(and " + repeat("p ", arguments) + ")"));
  auto *conjunction = dynamic_cast<FunctionTerm *>(formulaOf(flat));
  ASSERT_NE(conjunction, nullptr) << flat.errors;
  std::size_t count = 0;
  for (ListTerm *list = conjunction->listTerm; list; list = list->listTerm)
    ++count;
  EXPECT_EQ(count, arguments);

  ParseOutcome assumptions =
      parseText("(benchmark b " + repeat(":assumption (p x) ", 100000) + ":formula q)");
  Benchmark *benchmark = asBenchmark(assumptions);
  ASSERT_NE(benchmark, nullptr) << assumptions.errors;
  count = 0;
  for (ListAttribute *list = benchmark->listAttribute; list; list = list->listAttribute)
    ++count;
  EXPECT_EQ(count, 100001u);

  const std::string longLists[] = {
      "(benchmark b :extrafuns (" + repeat("(c Int) ", 100000) + "))",
      "(benchmark b :extrasorts ((S (T " + repeat("Int ", 100000) + "))))",
      "(benchmark b :k (" + repeat("a ", 100000) + "))",
      "(benchmark b :formula (let (" + repeat("(x 1) ", 100000) + ") x))",
      "(benchmark b :formula (forall (" + repeat("(x Int) ", 100000) + ") x))",
      "(benchmark b :formula (ind f " + repeat("1 ", 100000) + "))",
      "(benchmark b :extrafuns ((c Int " + repeat(":k ", 100000) + ")))",
  };
  for (const std::string &input : longLists) {
    ParseOutcome outcome = parseText(input);
    EXPECT_NE(outcome.tree, nullptr) << input.substr(0, 40) << ": " << outcome.errors;
  }
}

} // namespace
