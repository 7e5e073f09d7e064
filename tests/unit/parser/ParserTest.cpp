#include "ParseHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using namespace ParseHelpers;

const char *const kSyntaxError = "error: syntax error\n";
const char *const kExhausted = "error: memory exhausted\n";

// The report's first line, which stays as it always was.
std::string firstLine(const std::string &errors) {
  return errors.substr(0, errors.find('\n') + 1);
}

// Inputs that are not benchmarks, each rejected at some token, with what
// the report says below its first line: where, what was found and what
// was expected there, and a hint where the input looks like SMT-LIB 1.2.
struct Rejected {
  const char *input;
  const char *detail;
};

const Rejected rejected[] = {
    {"", "  at line 1, column 1: found end of input, expected '(': the input is empty\n"},
    {"(benchmark b)", "  at line 1, column 13: found ')', expected an attribute\n"},
    {"(benchmark b :extrasorts ())",
     "  at line 1, column 27: found ')', expected '(' of a sort declaration such as (E 0)\n"},
    {"(benchmark b :extrafuns ())", "  at line 1, column 26: found ')', expected '(' of a function "
                                    "declaration such as (f Int Int)\n"},
    {"(benchmark b :extrasorts (U))",
     "  at line 1, column 27: found 'U', expected '(' of a sort declaration such as (E 0)\n  hint: "
     "SMT-LIB 1.2's :extrasorts (U) is written :extrasorts ((U 0)) here: every sort with its "
     "arity\n"},
    {"(benchmark b :extrasorts ((U)))",
     "  at line 1, column 29: found ')', expected a numeral (the arity) or a sort\n"},
    {"(benchmark b :extrasorts ((U 0 1)))",
     "  at line 1, column 32: found '1', expected an annotation or ')'\n"},
    {"(benchmark b :extrasorts ((S (Set))))",
     "  at line 1, column 34: found ')', expected a sort\n"},
    {"(benchmark b :extrasorts (((ind U) 0)))",
     "  at line 1, column 34: found ')', expected a numeral (an index)\n"},
    {"(benchmark b :extrafuns ((c)))", "  at line 1, column 28: found ')', expected a sort\n"},
    {"(benchmark b :extrafuns (c Int))", "  at line 1, column 26: found 'c', expected '(' of a "
                                         "function declaration such as (f Int Int)\n"},
    {"(benchmark b :extrafuns ((f ((x Int)))))",
     "  at line 1, column 38: found ')', expected a term\n"},
    {"(benchmark b :extrafuns ((f () p)))",
     "  at line 1, column 30: found ')', expected a sort constructor or 'ind'\n"},
    {"(benchmark b :extrafuns ((f :k Int)))",
     "  at line 1, column 29: found the keyword :k, expected a sort\n"},
    {"(benchmark b :extrafuns ((NUMERAL)))",
     "  at line 1, column 34: found ')', expected a sort\n"},
    {"(benchmark b :extrafuns ((0 Int Int)))",
     "  at line 1, column 33: found 'Int', expected an annotation or ')'\n"},
    {"(benchmark b :formula (f))", "  at line 1, column 25: found ')', expected an argument (a "
                                   "constant is written without parentheses)\n"},
    {"(benchmark b :formula ())", "  at line 1, column 24: found ')', expected a function symbol, "
                                  "let, forall, exists or annot\n"},
    {"(benchmark b :formula (forall (x Int) (p x)))",
     "  at line 1, column 32: found 'x', expected '(' of a sorted variable such as (x Int)\n  "
     "hint: SMT-LIB 1.2's (forall (?x Int) (?y Int) F) is written (forall ((x Int) (y Int)) F) "
     "here: the variables in one more pair of parentheses; ? is not needed\n"},
    {"(benchmark b :formula (forall () p))",
     "  at line 1, column 32: found ')', expected '(' of a sorted variable such as (x Int)\n"},
    {"(benchmark b :formula (forall ((x Int))))",
     "  at line 1, column 40: found ')', expected a term\n"},
    {"(benchmark b :formula (flet ((f true)) f))",
     "  at line 1, column 31: found 'f', expected 'as' or 'ind'\n  hint: SMT-LIB 1.2's (flet ($f "
     "F) G) is written (let ((f F)) G) here: one let for terms and formulas; $ is not needed\n"},
    {"(benchmark b :formula (let () p))",
     "  at line 1, column 29: found ')', expected '(' of a binding such as (x t)\n"},
    {"(benchmark b :formula (let ((x)) p))",
     "  at line 1, column 31: found ')', expected a term\n"},
    {"(benchmark b :formula (let ((x 1)) p q))",
     "  at line 1, column 38: found 'q', expected ')' after the body\n"},
    {"(benchmark b :formula (annot t :a 1 :b 2))",
     "  at line 1, column 37: found the keyword :b, expected ')' after the annotation\n"},
    {"(benchmark b :formula (annot t))",
     "  at line 1, column 31: found ')', expected an annotation such as :named n\n"},
    {"(benchmark b :formula (ind f))",
     "  at line 1, column 29: found ')', expected a numeral (an index)\n"},
    {"(benchmark b :formula (ind f x))",
     "  at line 1, column 30: found 'x', expected a numeral (an index)\n"},
    {"(benchmark b :formula (as f))", "  at line 1, column 28: found ')', expected a sort\n"},
    {"(benchmark b :formula ((f) x))",
     "  at line 1, column 25: found 'f', expected 'as' or 'ind'\n"},
    {"(benchmark b :formula ((as f Int)))",
     "  at line 1, column 34: found ')', expected an argument (a constant is written without "
     "parentheses)\n"},
    {"(benchmark b :formula (1 x))", "  at line 1, column 24: found '1', expected a function "
                                     "symbol, let, forall, exists or annot\n"},
    {"(benchmark b :formula let)", "  at line 1, column 23: found 'let', expected a term\n"},
    {"(benchmark b :formula [p])",
     "  at line 1, column 23: found '[', a character that starts no token, expected a term\n"},
    {"(benchmark b :formula p :k (a :b))",
     "  at line 1, column 31: found the keyword :b, expected a literal, a symbol, '(' or ')'\n"},
    {"(benchmark b :source (:k))",
     "  at line 1, column 23: found the keyword :k, expected a literal, a symbol, '(' or ')'\n"},
    {"(benchmark b :source (let))",
     "  at line 1, column 23: found 'let', expected a literal, a symbol, '(' or ')'\n"},
    {"(benchmark b :status maybe)",
     "  at line 1, column 22: found 'maybe', expected sat, unsat or unknown\n"},
    {"(benchmark b :notes x)", "  at line 1, column 21: found 'x', expected a string literal\n"},
    {"(benchmark b :logic (A))",
     "  at line 1, column 21: found '(', expected a symbol (the logic's name)\n"},
    {"(benchmark let :formula p)",
     "  at line 1, column 12: found 'let', expected a symbol (the benchmark's name)\n"},
    // a long token is shown cut
    {"(abcdefghijabcdefghijabcdefghijabcdefghijabcdefghij b :formula p)",
     "  at line 1, column 2: found 'abcdefghijabcdefghijabcdefghijabcdefghij...', expected "
     "'benchmark'\n"},
    {"(Benchmark b :formula p)",
     "  at line 1, column 2: found 'Benchmark', expected 'benchmark'\n"},
    {"benchmark b :formula p", "  at line 1, column 1: found 'benchmark', expected '('\n"},
    {"(benchmark b :formula p",
     "  at line 1, column 24: found end of input, expected an attribute or ')'\n"},
    {"(benchmark b :formula p) x",
     "  at line 1, column 26: found 'x', expected end of input (the benchmark is complete)\n"},
    {"(benchmark b :formula p) )",
     "  at line 1, column 26: found ')', expected end of input (the benchmark is complete)\n"},
    {"(benchmark b :formula p)(benchmark c :formula p)",
     "  at line 1, column 25: found '(', expected end of input (the benchmark is complete)\n"},
    {"(benchmark b :formula \"open", "  at line 1, column 28: found end of input: the string "
                                     "literal at line 1, column 23 is not closed\n"},
    {"(benchmark b :formula |a_b|)",
     "  at line 1, column 23: found '|', a character that starts no token, expected a term\n"},
};

TEST(Parser, RejectsWhatTheGrammarDoesNotAdmit) {
  for (const Rejected &c : rejected) {
    ParseOutcome outcome = parseText(c.input);
    EXPECT_EQ(outcome.tree, nullptr) << c.input;
    EXPECT_EQ(outcome.errors, kSyntaxError + std::string(c.detail)) << c.input;
  }
}

// Every attribute, declaration and term knows where it starts: at its
// name, its "(" or its one token.
TEST(Parser, NodesKnowWhereTheyStart) {
  ParseOutcome outcome = parseText("(benchmark b\n"
                                   " :extrasorts ((U 0)\n"
                                   "   (S Int))\n"
                                   " :extrafuns ((c Int) (m ((x Int)) x))\n"
                                   " :formula (and (let ((v 1)) v)\n"
                                   "   (forall ((y Int)) (annot (p y) :k))\n"
                                   "   (as nil (L Int)) (ind e 1) 1.5 \"s\" c))");
  Benchmark *benchmark = asBenchmark(outcome);
  ASSERT_NE(benchmark, nullptr) << outcome.errors;
  using Place = std::pair<std::uint32_t, std::uint32_t>;
  auto place = [](const SourcePosition &position) { return Place(position.line, position.column); };
  std::vector<Place> attributes, declarations, terms;
  for (ListAttribute *list = benchmark->listAttribute; list; list = list->listAttribute) {
    Attribute *attribute = list->attribute;
    attributes.push_back(place(attribute->position));
    if (auto *sorts = dynamic_cast<ExtraSortsAttribute *>(attribute))
      for (ListSortDeclC *d = sorts->listSortDeclC; d; d = d->listSortDeclC)
        declarations.push_back(place(d->sortDeclC->position));
    if (auto *funs = dynamic_cast<ExtraFunsAttribute *>(attribute))
      for (ListFunctionDeclC *d = funs->listFunctionDeclC; d; d = d->listFunctionDeclC)
        declarations.push_back(place(d->functionDeclC->position));
  }
  auto *conjunction = dynamic_cast<FunctionTerm *>(
      dynamic_cast<FormulaAttribute *>(
          benchmark->listAttribute->listAttribute->listAttribute->attribute)
          ->term);
  ASSERT_NE(conjunction, nullptr);
  terms.push_back(place(conjunction->position));
  for (ListTerm *list = conjunction->listTerm; list; list = list->listTerm)
    terms.push_back(place(list->term->position));
  auto *let = dynamic_cast<LetTerm *>(conjunction->listTerm->term);
  auto *quantifier = dynamic_cast<QuantifierTerm *>(conjunction->listTerm->listTerm->term);
  ASSERT_NE(let, nullptr);
  ASSERT_NE(quantifier, nullptr);
  auto *annotated = dynamic_cast<AnnotationTerm *>(quantifier->term);
  ASSERT_NE(annotated, nullptr);
  terms.push_back(place(let->term->position));
  terms.push_back(place(static_cast<Binding *>(let->listBindingC->bindingC)->term->position));
  terms.push_back(place(annotated->position));
  terms.push_back(place(annotated->term->position));
  EXPECT_EQ(attributes, (std::vector<Place>{{2, 2}, {4, 2}, {5, 2}}));
  EXPECT_EQ(declarations, (std::vector<Place>{{2, 15}, {3, 4}, {4, 14}, {4, 22}}));
  EXPECT_EQ(terms, (std::vector<Place>{{5, 11},
                                       {5, 16},
                                       {6, 4},
                                       {7, 4},
                                       {7, 21},
                                       {7, 31},
                                       {7, 35},
                                       {7, 39},
                                       {5, 29},
                                       {5, 25},
                                       {6, 22},
                                       {6, 29}}));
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

// Nesting one construct n levels deep, the innermost being leaf. Each level
// holds perLevel entries of the parse stack; the innermost level reaches
// innermost entries higher still before it is complete.
struct Nesting {
  const char *name;
  std::string open, leaf, close;
  std::size_t perLevel, innermost;
};

std::string nestedBenchmark(const Nesting &nesting, std::size_t depth) {
  return repeat(nesting.open, depth) + nesting.leaf + repeat(nesting.close, depth);
}

// "(" and the function: the argument list and ")" come at the innermost.
// A let or a quantifier holds five: "(", "let" or the quantifier, and
// "(" [BindingC] ")" or "(" [SortedVariableC] ")"; a binding's "(" Symbol
// Term ")" is gone once it joins the list. The innermost entries are those
// the leaf and the last level's remaining symbols reach.
const Nesting nestings[] = {
    {"application", "(f ", "x", ")", 2, 2},
    {"later argument", "(f a ", "x", ")", 2, 2},
    {"after a finished argument", "(f (g a) ", "x", ")", 2, 4},
    {"cast in function position", "((as f Int) ", "x", ")", 2, 4},
    {"indexed function", "((ind f 1) ", "x", ")", 2, 4},
    {"indexed leaf", "(f ", "(ind x 1)", ")", 2, 5},
    {"cast leaf", "(f ", "(as x Int)", ")", 2, 5},
    {"cast of an indexed leaf", "(f ", "(as (ind x 1) Int)", ")", 2, 7},
    {"let body", "(let ((v 1)) ", "v", ")", 5, 2},
    {"binding value", "(let ((v ", "1", ")) v)", 5, 2},
    {"later binding value", "(let ((w 1) (v ", "1", ")) v)", 5, 2},
    {"quantifier body", "(forall ((x Int)) ", "p", ")", 5, 2},
    {"later variable", "(exists ((y Int) (x Int)) ", "p", ")", 5, 2},
    {"annotation", "(annot ", "p", " :k)", 2, 3},
    {"annotation with a value", "(annot ", "p", " :k (a b))", 2, 5},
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
    EXPECT_EQ(firstLine(outcome.errors), kExhausted) << nesting.name;
  }
  const std::string sorts[] = {
      "(benchmark b :extrafuns ((c " + repeat("(List ", 20000) + "Int" + repeat(")", 20000) + ")))",
      "(benchmark b :source " + repeat("(", 20000) + repeat(")", 20000) + ")",
      "(benchmark b :formula (as nil " + repeat("(L ", 20000) + "I" + repeat(")", 20000) + "))",
  };
  for (const std::string &input : sorts) {
    ParseOutcome outcome = parseText(input);
    EXPECT_EQ(outcome.tree, nullptr);
    EXPECT_EQ(firstLine(outcome.errors), kExhausted);
  }
}

// Where the limit lies: two entries per (f ...) level, plus the benchmark's.
// The report names the token that would have been entry 10001: the f of
// level 4998, behind the 22 bytes of "(benchmark b :formula ".
TEST(Parser, NestingLimitIsAboutFiveThousandApplications) {
  EXPECT_NE(parseText(withFormula(nestedBenchmark(nestings[0], 4900))).tree, nullptr);
  ParseOutcome outcome = parseText(withFormula(nestedBenchmark(nestings[0], 5100)));
  EXPECT_EQ(outcome.tree, nullptr);
  EXPECT_EQ(outcome.errors, kExhausted + std::string("  at line 1, column ") +
                                std::to_string(22 + 3 * 4997 + 2) +
                                ": nested too deeply (the parser's stack holds 10000 entries)\n");
  // Sorts and S-expressions nest as deeply.
  EXPECT_NE(parseText("(benchmark b :extrafuns ((c " + repeat("(L ", 4900) + "I" +
                      repeat(")", 4900) + ")) :formula p)")
                .tree,
            nullptr);
  EXPECT_NE(parseText("(benchmark b :k " + repeat("(", 4900) + repeat(")", 4900) + ")").tree,
            nullptr);
}

const Nesting sortNestings[] = {
    {"sort", "(L ", "I", ")", 2, 2},
    {"later sort argument", "(M I ", "I", ")", 2, 2},
    {"after a finished sort argument", "(M (N I) ", "I", ")", 2, 4},
    {"indexed constructor", "((ind L 1) ", "I", ")", 2, 4},
    {"indexed sort leaf", "(L ", "(ind I 1)", ")", 2, 5},
};

// "(" and the list so far: the list counts from the start.
const Nesting sExprNestings[] = {
    {"S-expression", "(", "", ")", 2, 1},
    {"later element", "(a ", "b", ")", 2, 1},
    {"after a finished list", "((a) ", "b", ")", 2, 3},
};

// A place a nesting can stand, with the entries below it: the initial state
// and every token or finished construct of the enclosing rules, but no
// finished element of a list that goes on.
struct Place {
  const char *name;
  std::string before, after;
  std::size_t below;
};

// One of every construct, each complete before the place: nothing it held
// may stay behind.
const std::string everyConstruct =
    "(benchmark b :extrasorts ((U 0 :k (a)) (S (U (ind V 1)) :k) ((ind W 2) 1)) "
    ":extrafuns ((0 Int :k b) (NUMERAL Int) (c Int) ((ind d 1) Int) (f Int (L I) Bool) "
    "(m ((x Int) (y (L I))) (f x y) :k (1 (2)))) "
    ":assumption (let ((v (annot (f x) :k (a))) (w 1)) (forall ((y Int)) (exists ((z (L I))) "
    "((as f (L I)) ((ind g 1) v) (as nil (L I)) (ind h 2) 3)))) "
    ":status sat :logic L :family F :notes \"n\" :k (a (b)) :j ";

// Below every place: the initial state, "(", "benchmark" and the name.
const Place termPlaces[] = {
    {"formula", "(benchmark b :formula ", ")", 5},
    {"assumption", "(benchmark b :assumption ", ")", 5},
    {"after every construct", everyConstruct + ":formula ", ")", 5},
    // :extrafuns "(" "(" m "(" [SortedVariableC] ")"
    {"macro body", "(benchmark b :extrafuns ((m ((x Int) (y (L I))) ", ")))", 11},
    // Two places more, so that each count shows in the boundary of nestings
    // of two and of five entries a level.
    {"application in a macro body", "(benchmark b :extrafuns ((m ((x Int)) (f ", "))))", 13},
    {"binding value, two applications down", "(benchmark b :formula (let ((v (f (f ", ")))) v))",
     14},
};

const Place sortPlaces[] = {
    {"synonym", "(benchmark b :extrasorts ((S ", ")))", 8},
    {"function sort", "(benchmark b :extrafuns ((c ", ")) :formula p)", 8},
    {"later function sort", "(benchmark b :extrafuns ((f Int Int ", ")) :formula p)", 8},
    {"indexed function's sort", "(benchmark b :extrafuns (((ind c 1) ", ")) :formula p)", 8},
    {"constant's sort", "(benchmark b :extrafuns ((0 ", ")) :formula p)", 8},
    {"meta constant's sort", "(benchmark b :extrafuns ((NUMERAL ", ")) :formula p)", 8},
    {"macro parameter", "(benchmark b :extrafuns ((m ((w Int) (x ", ")) x)))", 11},
    {"quantified variable", "(benchmark b :formula (forall ((x ", ")) p))", 10},
    {"cast", "(benchmark b :formula (as nil ", "))", 8},
    {"cast in function position", "(benchmark b :formula ((as f ", ") x))", 9},
};

const Place sExprPlaces[] = {
    {"benchmark annotation", "(benchmark b :k ", ")", 5},
    {"later benchmark annotation", "(benchmark b :formula p :j :k ", ")", 5},
    {"term annotation", "(benchmark b :formula (annot p :k ", "))", 9},
    {"sort declaration", "(benchmark b :extrasorts ((U 0 :k ", ")))", 10},
    {"synonym", "(benchmark b :extrasorts ((S Int :k ", ")))", 10},
    {"function, later annotation", "(benchmark b :extrafuns ((f Int Int :j 1 :k ", ")))", 10},
    {"constant", "(benchmark b :extrafuns ((0 Int :k ", ")))", 10},
    {"macro", "(benchmark b :extrafuns ((m ((x Int)) x :k ", ")))", 13},
};

// The deepest nesting that fits a 10000-entry stack, and one level more,
// which must exhaust it.
template <std::size_t P, std::size_t N>
void expectLimits(const Place (&places)[P], const Nesting (&nestings)[N]) {
  const std::size_t entries = 10000;
  for (const Place &place : places) {
    for (const Nesting &nesting : nestings) {
      std::size_t deepest = (entries - place.below - nesting.innermost) / nesting.perLevel;
      auto input = [&](std::size_t depth) {
        return place.before + nestedBenchmark(nesting, depth) + place.after;
      };
      ParseOutcome fits = parseText(input(deepest));
      EXPECT_NE(fits.tree, nullptr) << place.name << ", " << nesting.name << ": " << fits.errors;
      ParseOutcome exhausted = parseText(input(deepest + 1));
      EXPECT_EQ(exhausted.tree, nullptr) << place.name << ", " << nesting.name;
      EXPECT_EQ(firstLine(exhausted.errors), kExhausted) << place.name << ", " << nesting.name;
    }
  }
}

TEST(Parser, NestingStopsWhereTheStackWouldPassTenThousandEntries) {
  expectLimits(termPlaces, nestings);
  expectLimits(sortPlaces, sortNestings);
  expectLimits(sExprPlaces, sExprNestings);
}

// The entry a token needs is counted before the token is checked: where
// the stack is full, a wrong token reports exhaustion; one level less, the
// same token is a syntax error.
TEST(Parser, AFullStackIsReportedBeforeAWrongToken) {
  struct Case {
    const char *name;
    Nesting nesting; // with the wrong token as leaf
    std::size_t full;
  };
  const Case cases[] = {
      // 5 + 2 per level + the term: the keyword is entry 10001
      {"annotation keyword", {"", "(annot ", "p ]", ")", 0, 0}, 4997},
      // 5 + 5 per level: the value is entry 10001
      {"binding value", {"", "(let ((v ", "]", ")) v)", 0, 0}, 1999},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(firstLine(parseText(withFormula(nestedBenchmark(c.nesting, c.full))).errors),
              kExhausted)
        << c.name;
    EXPECT_EQ(firstLine(parseText(withFormula(nestedBenchmark(c.nesting, c.full - 1))).errors),
              kSyntaxError)
        << c.name;
  }
}

// The benchmark's ")" is missing: the end of input, after the 22 bytes of
// "(benchmark b :formula " and 4001 of the term, is where it was expected.
TEST(Parser, SyntaxErrorInsideDeepNesting) {
  ParseOutcome outcome = parseText(withFormula(repeat("(f ", 1000) + "x" + repeat(")", 999)));
  EXPECT_EQ(outcome.tree, nullptr);
  EXPECT_EQ(outcome.errors,
            kSyntaxError +
                std::string("  at line 1, column 4024: found end of input, expected an attribute "
                            "or ')'\n"));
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
      "(benchmark b :extrasorts (" + repeat("(U 0) ", 100000) + "))",
      "(benchmark b :extrasorts ((S (T " + repeat("Int ", 100000) + "))))",
      "(benchmark b :k (" + repeat("a ", 100000) + "))",
      "(benchmark b :formula (let (" + repeat("(x 1) ", 100000) + ") x))",
      "(benchmark b :formula (forall (" + repeat("(x Int) ", 100000) + ") x))",
      "(benchmark b :formula (ind f " + repeat("1 ", 100000) + "))",
      "(benchmark b :extrafuns ((c Int " + repeat(":k ", 100000) + ")))",
      "(benchmark b :extrafuns ((c Int " + repeat(":k v ", 100000) + ")))",
  };
  for (const std::string &input : longLists) {
    ParseOutcome outcome = parseText(input);
    EXPECT_NE(outcome.tree, nullptr) << input.substr(0, 40) << ": " << outcome.errors;
  }
}

} // namespace
