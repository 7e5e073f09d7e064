#include "resolver/ParseTreeTranslator.h"

#include "ExpressionText.h"
#include "ParsedInput.h"
#include "parser/PrintAbsyn.h"
#include "resolver/Benchmark.h"
#include "resolver/TranslationException.h"

// Translating a whole parsed benchmark leaves its tree to the caller as it
// was: the caller may read it again, for messages or another translation.
TEST(AttributeProcessing, ProcessingAttributesOnlyReadsTheTree) {
  const std::string text = "(benchmark b :logic LRM :extrafuns ((c Int)) :formula (= c 1))";
  ParsedInput::ParsedTree tree = ParsedInput::parseText(text);
  ASSERT_NE(tree, nullptr);
  const std::string before = printNode(tree.get());
  CountingPtr<Resolver::Benchmark> translated = new Resolver::Benchmark();
  {
    Resolver::ParseTreeTranslator translator;
    translator.processAttributes(*translated,
                                 static_cast<::Benchmark *>(tree.get())->listAttribute);
  }
  EXPECT_EQ(ExpressionText::show(translated->formula), "(= c 1)");
  EXPECT_EQ(printNode(tree.get()), before);
}

// The attribute operations work on a translator of their own too, before
// any benchmark is given to it.
TEST(AttributeProcessing, OperationsWorkWithoutAGivenBenchmark) {
  Resolver::ParseTreeTranslator translator;
  try {
    translator.processLogic("AUFLIA");
    ADD_FAILURE() << "AUFLIA accepted";
  } catch (const Resolver::TranslationException &error) {
    EXPECT_STREQ(error.what(), "Unsupported :logic\n  hint: the supported logics are "
                               "FiniteSetWithCard, ListWithLength, FiniteMap, "
                               "FiniteRelationWithCard and LRM");
  }
  Resolver::ParseTreeTranslator another;
  another.processLogic("FiniteSetWithCard");
  ParsedInput::ParsedTerm formula = ParsedInput::parseTerm("(= (card (as emptySet (Set Int))) 0)");
  ASSERT_NE(formula.term, nullptr);
  another.processFormula(formula.term);
  EXPECT_THROW(another.processFormula(formula.term), Resolver::TranslationException);
}
