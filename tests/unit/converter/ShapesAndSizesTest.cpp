// Input shapes that stress the converter: deep nesting, long lists, large inputs read
// in blocks, and the products that decide between a linear and a nonlinear logic.
#include "converter/Converter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string benchmark(const std::string &declarations, const std::string &formula) {
  return "(benchmark b :logic AUFLIA " + declarations + " :formula " + formula + ")";
}

std::string scriptFor(const std::string &declarations, const std::string &formula) {
  Converter::Conversion result = Converter::convert(benchmark(declarations, formula));
  EXPECT_TRUE(result.ok) << result.error;
  return result.script;
}

std::string repeat(const std::string &text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i)
    out += text;
  return out;
}

// Deeper than any call stack could follow one frame per level.
constexpr std::size_t deep = 100000;

// The text of the script's only assertion.
std::string assertion(const std::string &script) {
  std::size_t begin = script.find("(assert ");
  if (begin == std::string::npos)
    return {};
  begin += 8;
  return script.substr(begin, script.find(")\n", begin) - begin);
}

// Compared without EXPECT_EQ, which would print megabytes on a failure.
void expectAssertion(const std::string &declarations, const std::string &formula,
                     const std::string &expected) {
  std::string actual = assertion(scriptFor(declarations, formula));
  EXPECT_TRUE(actual == expected) << "expected " << expected.substr(0, 60) << "..., got "
                                  << actual.substr(0, 60) << "...";
}

TEST(ConverterShapes, DeepNestingOfEveryKindOfNode) {
  expectAssertion(":extrapreds ((p))", repeat("(not ", deep) + "p" + repeat(")", deep),
                  repeat("(not ", deep) + "p" + repeat(")", deep));
  expectAssertion("", "(= 0 " + repeat("(+ 1 ", deep) + "0" + repeat(")", deep) + ")",
                  "(= 0 " + repeat("(+ 1 ", deep) + "0" + repeat(")", deep) + ")");
  expectAssertion("", repeat("(let (?x 1) ", deep) + "(= ?x 1)" + repeat(")", deep),
                  repeat("(let ((?x 1)) ", deep) + "(= ?x 1)" + repeat(")", deep));
  expectAssertion("", repeat("(forall (?x Int) ", deep) + "(= ?x 1)" + repeat(")", deep),
                  repeat("(forall ((?x Int)) ", deep) + "(= ?x 1)" + repeat(")", deep));
  expectAssertion(":extrapreds ((p))", repeat("(", deep) + "p" + repeat(" :a)", deep), "p");
  expectAssertion(":extrapreds ((p))", repeat("(iff p ", deep) + "p" + repeat(")", deep),
                  repeat("(= p ", deep) + "p" + repeat(")", deep));
  // A left fold: the nesting grows with the number of arguments, not with the input's depth.
  expectAssertion(":extrapreds ((p))", "(iff" + repeat(" p", deep) + ")",
                  repeat("(= ", deep - 1) + "p" + repeat(" p)", deep - 1));
}

TEST(ConverterShapes, DeepErrorIsReportedWithoutOutput) {
  Converter::Conversion result =
      Converter::convert(benchmark("", repeat("(not ", deep) + "(not)" + repeat(")", deep)));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "line 1: 'not' takes 1 argument, found 0");
  EXPECT_TRUE(result.script.empty());
}

TEST(ConverterShapes, LongFlatListsAndManyBoundVariables) {
  expectAssertion(":extrapreds ((p))", "(and" + repeat(" p", deep) + ")",
                  "(and" + repeat(" p", deep) + ")");

  // Many variables, each bound twice: only the later copy stays.
  std::string bindings;
  std::string kept;
  for (int i = 0; i < 1000; ++i) {
    std::string name = "?x" + std::to_string(i);
    bindings += " (" + name + " Int)";
    kept += std::string(i ? " " : "") + "(" + name + " Elem)";
  }
  for (int i = 0; i < 1000; ++i)
    bindings += " (?x" + std::to_string(i) + " Elem)";
  expectAssertion(":extrasorts (Elem)", "(forall" + bindings + " true)",
                  "(forall (" + kept + ") true)");
}

TEST(ConverterShapes, StreamLargerThanOneReadBlock) {
  std::string input = benchmark(":extrapreds ((p))", "(and" + repeat(" p", 200000) + ")");
  std::FILE *file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), file), input.size());
  std::rewind(file);
  Converter::Conversion fromStream = Converter::convertStream(file);
  std::fclose(file);
  Converter::Conversion fromMemory = Converter::convert(input);
  ASSERT_TRUE(fromStream.ok) << fromStream.error;
  EXPECT_EQ(fromStream.script, fromMemory.script);
}

TEST(ConverterShapes, ProductsDecideTheLogic) {
  struct Case {
    const char *formula;
    bool nonlinear;
  };
  const Case cases[] = {
      {"(= (* 2 x) 0)", false},
      {"(= (* x 2 3) 0)", false},
      {"(= (* (~ 2) x) 0)", false},
      {"(= (* (- 2) x) 0)", false},
      {"(= (* (~ (~ 2)) x) 0)", false},
      {"(= (* (2 :a) (x :b)) 0)", false},
      {"(= (* x) 0)", false},
      {"(= (+ x y) (- x y))", false},
      {"(= (* x y) 0)", true},
      {"(= (* x x) 0)", true},
      {"(= (* 2 x (f y)) 0)", true},
      {"(= (* (~ x) 2 y) 0)", true},
      {"(= (* (* 2 3) x) 0)", true},
      {"(= (* (+ 2 3) x) 0)", true},
      {"(forall (?z Int) (= (* ?z x) 0))", true},
      {"(= (f (* x (f 3))) 0)", true},
  };
  for (const Case &c : cases) {
    std::string script = scriptFor(":extrafuns ((x Int) (y Int) (f Int Int))", c.formula);
    EXPECT_NE(script.find(c.nonlinear ? "(set-logic AUFNIA)\n" : "(set-logic AUFLIA)\n"),
              std::string::npos)
        << c.formula;
  }
}

} // namespace
