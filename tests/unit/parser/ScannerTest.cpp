#include "parser/Scanner.h"

#include "ParseHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using ParseHelpers::repeat;
using ParseHelpers::streamOf;
using K = TokenKind;
using namespace std::string_literals;

struct Expected {
  TokenKind kind;
  std::string text;
  bool operator==(const Expected &other) const { return kind == other.kind && text == other.text; }
};

std::ostream &operator<<(std::ostream &out, const Expected &token) {
  return out << static_cast<int>(token.kind) << ":" << token.text;
}

// Every token up to the end of input, which must then stay the end.
std::vector<Expected> scan(const std::string &input) {
  FILE *stream = streamOf(input);
  startScanner(stream);
  std::vector<Expected> tokens;
  Token token;
  for (nextToken(token); token.kind != K::EndOfInput; nextToken(token))
    tokens.push_back({token.kind, token.text});
  // End of input keeps coming, in either form of the call.
  nextToken(token);
  EXPECT_EQ(token.kind, K::EndOfInput);
  EXPECT_EQ(nextToken().kind, K::EndOfInput);
  std::fclose(stream);
  return tokens;
}

struct ScanCase {
  std::string input;
  std::vector<Expected> tokens;
};

const ScanCase scanCases[] = {
    // numbers have no sign and no exponent; longest match cuts them up
    {"1e5", {{K::Numeral, "1"}, {K::Symbol, "e5"}}},
    {"3.", {{K::Numeral, "3"}, {K::Symbol, "."}}},
    {".5", {{K::Symbol, ".5"}}},
    {"1.5.6", {{K::Rational, "1.5"}, {K::Symbol, ".6"}}},
    {"0012", {{K::Numeral, "0"}, {K::Numeral, "0"}, {K::Numeral, "12"}}},
    {"0.25 10.0", {{K::Rational, "0.25"}, {K::Rational, "10.0"}}},
    {"-5", {{K::Symbol, "-5"}}},
    {"~ <= =>", {{K::Symbol, "~"}, {K::Symbol, "<="}, {K::Symbol, "=>"}}},
    // hexadecimal and binary literals, and what is left of broken ones
    {"#hexFF09", {{K::Hexadecimal, "#hexFF09"}}},
    {"#hexff", {{K::Error, "#"}, {K::Symbol, "hexff"}}},
    {"#hexAg", {{K::Hexadecimal, "#hexA"}, {K::Symbol, "g"}}},
    {"#hex", {{K::Error, "#"}, {K::Symbol, "hex"}}},
    {"#bin012", {{K::Binary, "#bin01"}, {K::Numeral, "2"}}},
    {"#bin2", {{K::Error, "#"}, {K::Symbol, "bin2"}}},
    {"#", {{K::Error, "#"}}},
    // quoted symbols keep their bars
    {"|a b|", {{K::Symbol, "|a b|"}}},
    {"||", {{K::Symbol, "||"}}},
    {"|a_b|", {{K::Error, "|"}, {K::Symbol, "a_b"}, {K::Error, "|"}}},
    {"|a?b|", {{K::Error, "|"}, {K::Symbol, "a?b"}, {K::Error, "|"}}},
    {"|a", {{K::Error, "|"}, {K::Symbol, "a"}}},
    {"|a\nb|", {{K::Error, "|"}, {K::Symbol, "a"}, {K::Symbol, "b"}, {K::Error, "|"}}},
    // keywords and reserved attribute names
    {":2", {{K::Error, ":"}, {K::Numeral, "2"}}},
    {"::", {{K::Keyword, "::"}}},
    {": ", {{K::Error, ":"}}},
    {":logic :logical :notes :notes2",
     {{K::Logic, ""}, {K::Keyword, ":logical"}, {K::Notes, ""}, {K::Keyword, ":notes2"}}},
    {":family :assumption :formula :status :extrasorts :extrafuns",
     {{K::Family, ""},
      {K::Assumption, ""},
      {K::Formula, ""},
      {K::StatusKeyword, ""},
      {K::ExtraSorts, ""},
      {K::ExtraFuns, ""}}},
    {":a.b?c", {{K::Keyword, ":a.b?c"}}},
    // reserved words win only at the same length, and only exactly
    {"benchmark Benchmark benchmarks",
     {{K::BenchmarkWord, ""}, {K::Symbol, "Benchmark"}, {K::Symbol, "benchmarks"}}},
    {"let lets flet Let",
     {{K::Let, ""}, {K::Symbol, "lets"}, {K::Symbol, "flet"}, {K::Symbol, "Let"}}},
    {"annot as exists forall ind sat unknown unsat",
     {{K::Annot, ""},
      {K::As, ""},
      {K::Exists, ""},
      {K::Forall, ""},
      {K::Ind, ""},
      {K::Sat, ""},
      {K::Unknown, ""},
      {K::Unsat, ""}}},
    {"BINARY HEXADECIMAL NUMERAL RATIONAL STRING String",
     {{K::BinaryMeta, ""},
      {K::HexadecimalMeta, ""},
      {K::NumeralMeta, ""},
      {K::RationalMeta, ""},
      {K::StringMeta, ""},
      {K::Symbol, "String"}}},
    {"?x $f _ @1 a:b",
     {{K::Symbol, "?x"},
      {K::Symbol, "$f"},
      {K::Symbol, "_"},
      {K::Symbol, "@1"},
      {K::Symbol, "a:b"}}},
    {"( a)", {{K::OpenParen, ""}, {K::Symbol, "a"}, {K::CloseParen, ""}}},
    // comments, the last one also without its line end
    {"a;b\nc", {{K::Symbol, "a"}, {K::Symbol, "c"}}},
    {"a ;b", {{K::Symbol, "a"}}},
    {"a ;b)", {{K::Symbol, "a"}}},
    {";\n", {}},
    // whitespace, and characters that start no token
    {" \t\n\f\ra", {{K::Symbol, "a"}}},
    {"a\vb", {{K::Symbol, "a"}, {K::Error, "\v"}, {K::Symbol, "b"}}},
    {"\x80x\xff\x7f",
     {{K::Error, "\x80"}, {K::Symbol, "x"}, {K::Error, "\xff"}, {K::Error, "\x7f"}}},
    {std::string("\0a\x01", 3), {{K::Error, "\0"s}, {K::Symbol, "a"}, {K::Error, "\x01"}}},
    {"',[]`{}\\",
     {{K::Error, "'"},
      {K::Error, ","},
      {K::Error, "["},
      {K::Error, "]"},
      {K::Error, "`"},
      {K::Error, "{"},
      {K::Error, "}"},
      {K::Error, "\\"}}},
    // string literals: decoded content, no length limit
    {"\"a\\qb\"", {{K::String, "aqb"}}},
    {"\"x\\ty\"", {{K::String, "x\ty"}}},
    {"\"\\n\"", {{K::String, "\n"}}},
    {"\"a\\\\b\"", {{K::String, "a\\b"}}},
    {"\"q\\\"q\"", {{K::String, "q\"q"}}},
    {"\"\"", {{K::String, ""}}},
    {"\"ab\ncd\"", {{K::String, "abcd"}}},
    {"\"a\\\nn\"", {{K::String, "a\n"}}},
    {"\"\r\t\x01\x80;|\"", {{K::String, "\r\t\x01\x80;|"}}},
    {"\"open", {}},
    {"x \"open\\", {{K::Symbol, "x"}}},
    {"\"a\"b", {{K::String, "a"}, {K::Symbol, "b"}}},
    // a zero byte: starts no token, and adds nothing to a string's content
    {"a\0b"s, {{K::Symbol, "a"}, {K::Error, "\0"s}, {K::Symbol, "b"}}},
    {"\"a\0b\\\0c\""s, {{K::String, "abc"}}},
};

TEST(Scanner, TokenClassesAndLongestMatch) {
  for (const ScanCase &c : scanCases)
    EXPECT_EQ(scan(c.input), c.tokens) << "input: " << c.input;
}

TEST(Scanner, EmptyInputEndsAtOnce) {
  EXPECT_TRUE(scan("").empty());
}

// Tokens that straddle the end of a read block must come out whole.
TEST(Scanner, TokensAcrossBlockBoundaries) {
  const std::vector<ScanCase> pieces = {
      {"1.5", {{K::Rational, "1.5"}}},          {"3.x", {{K::Numeral, "3"}, {K::Symbol, ".x"}}},
      {"#hexAB", {{K::Hexadecimal, "#hexAB"}}}, {"#bin10", {{K::Binary, "#bin10"}}},
      {"|a b|", {{K::Symbol, "|a b|"}}},        {":logic", {{K::Logic, ""}}},
      {"\"a\\tb\"", {{K::String, "a\tb"}}},     {";c\nz", {{K::Symbol, "z"}}},
  };
  for (const ScanCase &piece : pieces)
    for (std::size_t padding = 8185; padding <= 8193; ++padding) {
      std::vector<Expected> expected = piece.tokens;
      expected.push_back({K::Symbol, "end"});
      EXPECT_EQ(scan(std::string(padding, ' ') + piece.input + " end"), expected)
          << piece.input << " after " << padding << " spaces";
    }
}

TEST(Scanner, LongTokensGrowTheBuffer) {
  std::string symbol(100000, 'a');
  EXPECT_EQ(scan(symbol + " b"), (std::vector<Expected>{{K::Symbol, symbol}, {K::Symbol, "b"}}));

  std::string content = repeat("x\\\"", 20000);
  EXPECT_EQ(scan("\"" + content + "\""),
            (std::vector<Expected>{{K::String, repeat("x\"", 20000)}}));

  std::string comment = ";" + std::string(50000, 'c') + "\nb";
  EXPECT_EQ(scan(comment), (std::vector<Expected>{{K::Symbol, "b"}}));
}

// A last line without its line end, longer than a read block, is one comment.
TEST(Scanner, LongUnterminatedLastLineIsAComment) {
  std::string line = repeat("ab ", 10000);
  EXPECT_EQ(scan("x" + line.insert(0, 1, ';')), (std::vector<Expected>{{K::Symbol, "x"}}));
}

TEST(Scanner, ManySmallTokens) {
  std::vector<Expected> tokens = scan(repeat("(f x) ", 100000));
  ASSERT_EQ(tokens.size(), 400000u);
  EXPECT_EQ(tokens[399998], (Expected{K::Symbol, "x"}));
}

TEST(ScannerDeathTest, ReadErrorIsFatal) {
  // Reading a directory fails after it was opened; the message names the
  // input by the name the scanner was started with.
  struct Case {
    const char *name; // null: none given
    const char *message;
  };
  const Case cases[] = {
      {nullptr, "^input in flex scanner failed\ncannot read standard input: Is a directory\n$"},
      {"in.smt", "^input in flex scanner failed\ncannot read in\\.smt: Is a directory\n$"},
  };
  for (const Case &c : cases) {
    EXPECT_EXIT(
        {
          FILE *directory = std::fopen(testing::TempDir().c_str(), "r");
          if (!directory)
            std::exit(0);
          if (c.name)
            startScanner(directory, c.name);
          else
            startScanner(directory);
          Token token;
          nextToken(token);
          std::exit(0);
        },
        testing::ExitedWithCode(2), c.message);
  }
}

} // namespace

// Every token knows where it starts, across read blocks and long tokens.
TEST(Scanner, TokenPositions) {
  struct Case {
    std::string input;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> positions; // line, column
  };
  const Case cases[] = {
      {"(a b)", {{1, 1}, {1, 2}, {1, 4}, {1, 5}}},
      {"a\n  b\r\n\nc", {{1, 1}, {2, 3}, {4, 1}}},
      {"; note\n\"s\ntring\" x", {{2, 1}, {3, 8}}},
      {repeat("\n", 20000) + "   z", {{20001, 4}}},
      {"|" + std::string(30000, 'q') + "|\n y", {{1, 1}, {2, 2}}},
      {"\"a\\\nb\" ;c\n;d\n\t e", {{1, 1}, {4, 3}}},
      {repeat(" ", 9000) + "\n" + repeat(" ", 9000) + "w", {{2, 9001}}},
  };
  for (const Case &c : cases) {
    FILE *stream = streamOf(c.input);
    startScanner(stream);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;
    for (Token token = nextToken(); token.kind != K::EndOfInput; token = nextToken())
      seen.emplace_back(token.position.line, token.position.column);
    std::fclose(stream);
    EXPECT_EQ(seen, c.positions) << c.input.substr(0, 20);
  }
  EXPECT_EQ((SourcePosition{3, 7}.text()), "line 3, column 7");
}

// The end of input inside a string literal is told apart, with the place
// of its opening quote; a new input starts without it.
TEST(Scanner, EndOfInputInsideAStringLiteral) {
  struct Case {
    std::string input;
    bool open;
    SourcePosition opening;
  };
  const Case cases[] = {
      {"x\n  \"open", true, {2, 3}},
      {"\"a\\\"" + repeat("b", 20000), true, {1, 1}},
      {"\"closed\" x", false, {}},
      {"", false, {}},
  };
  for (const Case &c : cases) {
    FILE *stream = streamOf(c.input);
    startScanner(stream);
    while (nextToken().kind != K::EndOfInput) {
    }
    std::fclose(stream);
    const SourcePosition *opening = unclosedStringAtEnd();
    ASSERT_EQ(opening != nullptr, c.open) << c.input.substr(0, 20);
    if (opening) {
      EXPECT_EQ(opening->text(), c.opening.text()) << c.input.substr(0, 20);
    }
  }
}
