#pragma once

// A compact text form of typed expressions and a way to expect an exact
// translation error.

#include "absyn/Expression.h"
#include "resolver/TranslationException.h"
#include "unit/ExpressionShow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ExpressionText {

using namespace SMTLibAbsyn;
using Expr = CountingPtr<Expression>;

// (forall ((x Int) (y Int)) body)
inline std::string show(const Expr &expression) {
  return ExpressionShow::show(expression, ExpressionShow::Binders::WithSorts);
}

// Runs action and returns the message of the TranslationException it
// throws; fails the test when it throws nothing.
template <class Exception = Resolver::TranslationException>
std::string messageOf(const std::function<void()> &action) {
  try {
    action();
  } catch (const Exception &error) {
    return error.what();
  }
  ADD_FAILURE() << "no exception";
  return "";
}

} // namespace ExpressionText
