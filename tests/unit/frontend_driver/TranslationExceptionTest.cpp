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
