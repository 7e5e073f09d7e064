#include "TheoryTestSupport.h"

#include "resolver/TranslateBenchmark.h"
#include "resolver/TranslationException.h"
#include "theories/ClassifiedDispatch.h"
#include "unit/ExpressionShow.h"
#include "visitors/Traverse.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace TheoryTestSupport {

using namespace SMTLibAbsyn;

namespace {

std::string firstLine(const std::string &text) {
  return text.substr(0, text.find('\n'));
}

} // namespace

Translation translate(const std::string &logic, const std::string &extraSorts,
                      const std::string &extraFuns, const std::string &term) {
  std::string text = "(benchmark test :logic " + logic;
  if (!extraSorts.empty())
    text += " :extrasorts (" + extraSorts + ")";
  if (!extraFuns.empty())
    text += " :extrafuns (" + extraFuns + ")";
  text += " :formula (= " + term + " " + term + "))";

  FILE *stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  Translation translation;
  try {
    translation.benchmark = Resolver::translateBenchmark(stream);
    auto equation = translation.benchmark->formula.dynamicCast<FunctionApp>();
    translation.term = equation->args[0];
  } catch (const Resolver::TranslationException &error) {
    translation.fullError = error.what();
    translation.error = firstLine(translation.fullError);
  }
  std::fclose(stream);
  return translation;
}

std::string show(const CountingPtr<Expression> &expression) {
  return ExpressionShow::show(expression);
}

CountingPtr<FunctionApp> firstApplicationOf(const CountingPtr<Expression> &expression,
                                            const std::string &name) {
  std::vector<CountingPtr<Expression>> pending = {expression};
  while (!pending.empty()) {
    CountingPtr<Expression> next = pending.back();
    pending.pop_back();
    auto app = next.dynamicCast<FunctionApp>();
    if (app && app->function->name.toString() == name)
      return app;
    for (unsigned i = next->numChildren(); i-- > 0;)
      pending.push_back(next->child(i));
  }
  return nullptr;
}

std::vector<std::string> slotsFor(Theories::Theory &theory,
                                  const CountingPtr<Expression> &expression) {
  RecordingVisitor visitor;
  auto app = expression.dynamicCast<FunctionApp>();
  if (!app)
    return visitor.calls;
  theory.acceptFunction(app, visitor);
  // The back ends' dispatch must answer alike, also when asked again.
  for (int round = 0; round < 2; ++round) {
    RecordingVisitor classified;
    Theories::acceptClassified(theory, app, classified);
    EXPECT_EQ(classified.calls, visitor.calls) << "classified dispatch, round " << round;
  }
  return visitor.calls;
}

void checkResolutions(const std::string &logic, const std::string &extraSorts,
                      const std::string &extraFuns, const std::vector<ResolutionCase> &cases) {
  for (const ResolutionCase &row : cases) {
    SCOPED_TRACE(logic + ": " + row.term);
    Translation translation = translate(logic, extraSorts, extraFuns, row.term);
    if (row.sort.empty()) {
      EXPECT_EQ(translation.error, row.shape);
      continue;
    }
    ASSERT_TRUE(translation.term) << translation.error;
    EXPECT_EQ(show(translation.term), row.shape);
    EXPECT_EQ(translation.term->getSort()->toString(), row.sort);
    std::vector<std::string> expectedSlots;
    if (!row.slot.empty())
      expectedSlots.push_back(row.slot);
    EXPECT_EQ(slotsFor(*translation.benchmark->theory, translation.term), expectedSlots);
  }
}

} // namespace TheoryTestSupport
