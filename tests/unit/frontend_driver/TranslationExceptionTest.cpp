#include "resolver/TranslationException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Resolver::AmbiguityException;
using Resolver::NoSuchSymbolException;
using Resolver::TranslationException;

TEST(TranslationException, ContextLinesFollowTheMessageInOrder) {
  TranslationException error("Undeclared symbol f");
  error.appendContext("  in (f x) ");
  error.appendContext("  in :formula (f x) ");
  EXPECT_STREQ(error.what(), "Undeclared symbol f\n  in (f x) \n  in :formula (f x) ");
}

// The place goes below the message and its context lines, hints below all
// else, in whatever order the handlers on the way out add them; the
// innermost place, the first given, wins.
TEST(TranslationException, PlaceBelowTheContextAndHintsLast) {
  TranslationException error("The symbol iff is not declared");
  error.addHint("write =");
  error.appendContext("  in (iff p q) ");
  error.locate(SourcePosition{3, 12});
  error.appendContext("  in :formula (iff p q) ");
  error.locate(SourcePosition{3, 1});
  EXPECT_STREQ(error.what(), "The symbol iff is not declared\n"
                             "  in (iff p q) \n"
                             "  in :formula (iff p q) \n"
                             "  at line 3, column 12\n"
                             "  hint: write =");
  TranslationException copy(error);
  copy.appendContext("  in more ");
  EXPECT_STREQ(copy.what(), "The symbol iff is not declared\n"
                            "  in (iff p q) \n"
                            "  in :formula (iff p q) \n"
                            "  in more \n"
                            "  at line 3, column 12\n"
                            "  hint: write =");
}

TEST(TranslationException, SubclassesReportTheSameTextThroughTheBase) {
  try {
    throw NoSuchSymbolException("no fit");
  } catch (const TranslationException &error) {
    EXPECT_STREQ(error.what(), "no fit");
  }
  try {
    throw AmbiguityException("two fit");
  } catch (const TranslationException &error) {
    EXPECT_STREQ(error.what(), "two fit");
  }
}

// A handler adds context and rethrows a copy as the base class.
TEST(TranslationException, CopyWithContextKeepsTheOriginal) {
  NoSuchSymbolException original("");
  EXPECT_STREQ(original.what(), "");
  TranslationException copy(original);
  copy.appendContext("  in x ");
  EXPECT_STREQ(copy.what(), "\n  in x ");
  EXPECT_STREQ(original.what(), "");
}

} // namespace
