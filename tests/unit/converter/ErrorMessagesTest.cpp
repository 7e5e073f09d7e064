// Every kind of bad input gets its exact message and line, and no script.
#include "converter/Converter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct BadInput {
  const char *input;
  const char *error;
};

// A benchmark with the given attributes, on lines 1 (header) and 2 (attributes).
std::string benchmark(const std::string &attributes) {
  return "(benchmark b :logic AUFLIA\n" + attributes + "\n)";
}

void expectError(const std::string &input, const std::string &error) {
  Converter::Conversion result = Converter::convert(input);
  EXPECT_FALSE(result.ok) << input;
  EXPECT_EQ(result.error, error) << input;
  EXPECT_TRUE(result.script.empty()) << input;
}

TEST(ConverterErrors, BenchmarkStructure) {
  const BadInput cases[] = {
      // nothing but white space: the step before the converter wrote nothing
      {"", "no input: the translation before this step probably failed"},
      {" \t\r\n\n", "no input: the translation before this step probably failed"},
      {"\n;", "line 2: expected '(benchmark', found end of input"},
      {"\n\nx", "line 3: expected '(benchmark', found 'x'"},
      {")", "line 1: expected '(benchmark', found ')'"},
      {"(benchmark b :logic AUFLIA",
       "line 1: unexpected end of input: the '(' on line 1 is not closed"},
      {"(benchmark b :logic AUFLIA) x", "line 1: unexpected 'x' after the benchmark"},
      {"(benchmark b :logic AUFLIA)\n)", "line 2: unexpected ')' after the benchmark"},
      {"()", "line 1: expected '(benchmark'"},
      {"(bench b)", "line 1: expected '(benchmark'"},
      {"(benchmark)", "line 1: expected the benchmark's name after '(benchmark'"},
      {"(benchmark 12)", "line 1: expected the benchmark's name after '(benchmark'"},
      {"(benchmark b)", "line 1: the benchmark has no :logic attribute"},
      {"(benchmark b\n:formula true)", "line 1: the benchmark has no :logic attribute"},
      {"(benchmark b :logic QF_UF)", "line 1: unsupported logic 'QF_UF': only AUFLIA is converted"},
      {"(benchmark b :logic AUFLIA\n:logic AUFLIA)", "line 2: a second :logic"},
      {"(benchmark b :logic)", "line 1: ':logic' needs a value"},
      {"(benchmark b :logic (AUFLIA))", "line 1: ':logic' needs a name, found '('"},
      {"(benchmark b :logic AUFLIA x)",
       "line 1: expected an attribute such as :formula, found 'x'"},
      {"(benchmark b :note {v} {w})",
       "line 1: expected an attribute such as :formula, found '{w}'"},
  };
  for (const BadInput &c : cases)
    expectError(c.input, c.error);
}

TEST(ConverterErrors, Attributes) {
  const BadInput cases[] = {
      {":status maybe", "line 2: invalid :status 'maybe': expected sat, unsat or unknown"},
      {":status sat :status sat", "line 2: a second :status"},
      {":formula true\n:formula false", "line 3: a second :formula"},
      {":formula", "line 2: ':formula' needs a value"},
      {":assumption :formula true", "line 2: ':assumption' needs a value"},
      {":formula {text}", "line 2: expected a term or formula, found '{text}'"},
      {":formula \"text\"", "line 2: expected a term or formula, found '\"text\"'"},
      {":extrasorts Elem", "line 2: ':extrasorts' needs a list, found 'Elem'"},
      {":extrafuns (f Int)", "line 2: expected a declaration such as (f Int Int), found 'f'"},
      {":extrapreds (p)", "line 2: expected a declaration such as (p Int), found 'p'"},
  };
  for (const BadInput &c : cases)
    expectError(benchmark(c.input), c.error);
}

TEST(ConverterErrors, Declarations) {
  const BadInput cases[] = {
      {":extrasorts (Int)", "line 2: cannot declare 'Int': AUFLIA defines it"},
      {":extrasorts (Array)", "line 2: cannot declare 'Array': AUFLIA defines it"},
      {":extrasorts (and)", "line 2: cannot declare 'and': it is a word of SMT-LIB 1.2"},
      {":extrasorts (++)", "line 2: expected a sort name, found '++'"},
      {":extrasorts ((S))", "line 2: expected a sort name, found '('"},
      {":extrafuns ((select Int Int))", "line 2: cannot declare 'select': AUFLIA defines it"},
      {":extrafuns ((store Int Int))", "line 2: cannot declare 'store': AUFLIA defines it"},
      {":extrafuns ((+ Int Int Int))", "line 2: cannot declare '+': AUFLIA defines it"},
      {":extrapreds ((ite Int))", "line 2: cannot declare 'ite': it is a word of SMT-LIB 1.2"},
      {":extrafuns ((f))", "line 2: expected a function name and its sorts"},
      {":extrafuns ((f :assoc))", "line 2: expected a function name and its sorts"},
      {":extrapreds (())", "line 2: expected a predicate name in the declaration"},
      {":extrafuns ((?x Int))", "line 2: expected a function name, found '?x'"},
      {":extrafuns ((f (Int) Int))", "line 2: expected a sort, found '('"},
      {":extrafuns ((f Int 3))", "line 2: expected a sort, found '3'"},
      {":extrafuns ((f Int Int :a g))", "line 2: unexpected 'g' after an annotation"},
  };
  for (const BadInput &c : cases)
    expectError(benchmark(c.input), c.error);
}

TEST(ConverterErrors, Formulas) {
  const BadInput cases[] = {
      {"(implies p q r)", "line 2: 'implies' takes 2 arguments, found 3"},
      {"(not)", "line 2: 'not' takes 1 argument, found 0"},
      {"(and)", "line 2: 'and' takes at least 1 argument, found 0"},
      {"(iff)", "line 2: 'iff' takes at least 1 argument, found 0"},
      {"(distinct)", "line 2: 'distinct' takes at least 1 argument, found 0"},
      {"(distinct (not))", "line 2: 'not' takes 1 argument, found 0"},
      {"(= (f x :a y))", "line 2: unexpected 'y' after an annotation"},
      {"distinct", "line 2: 'distinct' takes at least 1 argument, found 0"},
      {"(if_then_else p q)", "line 2: 'if_then_else' takes 3 arguments, found 2"},
      {"(= 1 (ite p 1))", "line 2: 'ite' takes 3 arguments, found 2"},
      {"(= (~ 1 2) 0)", "line 2: '~' takes 1 argument, found 2"},
      {"(< 1)", "line 2: '<' takes at least 2 arguments, found 1"},
      {"(= (select a) 0)", "line 2: 'select' takes 2 arguments, found 1"},
      {"(= + 0)", "line 2: '+' takes at least 1 argument, found 0"},
      {"(true p)", "line 2: 'true' takes 0 arguments, found 1"},
      {"(and p ())", "line 2: unexpected '()'"},
      {"(:a {v})", "line 2: expected a term or formula before the annotation ':a'"},
      {"(?x y)", "line 2: expected an operator or function name, found '?x'"},
      {"(p (1 2))", "line 2: expected an operator or function name, found '1'"},
      {"((f x) y)", "line 2: expected an operator or function name, found '('"},
      {"(f x :a y)", "line 2: unexpected 'y' after an annotation"},
      {"(f x :a {v} {w})", "line 2: unexpected '{w}' after an annotation"},
  };
  for (const BadInput &c : cases)
    expectError(benchmark(std::string(":formula ") + c.input), c.error);
}

TEST(ConverterErrors, Binders) {
  const BadInput cases[] = {
      {"(forall (?x Int))", "line 2: 'forall' needs at least one sorted variable and a body"},
      {"(exists p)", "line 2: 'exists' needs at least one sorted variable and a body"},
      {"(forall (x Int) p)", "line 2: expected a sorted variable such as (?x Int), found '('"},
      {"(forall ($f Int) p)", "line 2: expected a sorted variable such as (?x Int), found '('"},
      {"(forall (?x Int Int) p)", "line 2: expected a sorted variable such as (?x Int), found '('"},
      {"(forall ?x p)", "line 2: expected a sorted variable such as (?x Int), found '?x'"},
      {"(forall (?x (Int)) p)", "line 2: expected a sort, found '('"},
      {"(forall (?x and) p)", "line 2: expected a sort, found 'and'"},
      {"(let (?x 1 2) p)", "line 2: expected (let (?v term) formula)"},
      {"(let ($f p) q)", "line 2: expected (let (?v term) formula)"},
      {"(let (?x 1))", "line 2: expected (let (?v term) formula)"},
      {"(let (?x 1) p q)", "line 2: expected (let (?v term) formula)"},
      {"(flet (?x 1) p)", "line 2: expected (flet ($f formula) formula)"},
      {"let", "line 2: expected (let (?v term) formula)"},
  };
  for (const BadInput &c : cases)
    expectError(benchmark(std::string(":formula ") + c.input), c.error);
}

TEST(ConverterErrors, Tokens) {
  const BadInput cases[] = {
      {"[", "line 2: unexpected character '['"},
      {"(f x!)", "line 2: invalid token 'x!'"},
      {"(= a-b 0)", "line 2: invalid token 'a-b'"},
      {"(= 1ab 0)", "line 2: invalid token '1ab'"},
      {"(= 1.5 0)", "line 2: invalid token '1.5'"},
      {"(= -1 0)", "line 2: invalid token '-1'"},
      {"(p ?1x)", "line 2: invalid token '?1x'"},
      {"(p ?_x)", "line 2: invalid token '?_x'"},
      {"(and $ p)", "line 2: invalid token '$'"},
      {"(p :1)", "line 2: invalid token ':1'"},
      {"(p _x)", "line 2: unexpected character '_'"},
      {"(p x) !", "line 2: unexpected character '!'"},
      {"\n{ never closed", "line 3: user value '{' is never closed"},
      {"(p { \\} )", "line 2: user value '{' is never closed"},
      {"\"never closed \\\"", "line 2: string '\"' is never closed"},
      {"(p \xc3\xa9)", "line 2: unexpected character '\\xc3'"},
      {"(p aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa-)",
       "line 2: invalid token 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'"},
  };
  for (const BadInput &c : cases)
    expectError(benchmark(std::string(":formula ") + c.input), c.error);
}

TEST(ConverterErrors, NulByteInsideInput) {
  std::string input = benchmark(":formula (p ");
  input.insert(input.size() - 2, 1, '\0');
  expectError(input, "line 2: unexpected character '\\x00'");
}

TEST(ConverterErrors, LineCountsCommentsUserValuesAndStrings) {
  expectError(
      "; one\n; two\n(benchmark b :logic AUFLIA :note {\n\n} :notes \"\n\" \n :formula (not))",
      "line 7: 'not' takes 1 argument, found 0");
}

} // namespace

// A stream that opens but cannot be read names its input and the reason.
TEST(ConverterErrors, UnreadableInputNamesItAndTheReason) {
  std::FILE *directory = std::fopen(testing::TempDir().c_str(), "r");
  if (!directory)
    GTEST_SKIP() << "a folder cannot be opened as a stream here";
  Converter::Conversion result = Converter::convertStream(directory, "the-folder");
  std::fclose(directory);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "cannot read the-folder: Is a directory");
  EXPECT_TRUE(result.script.empty());
}
