#pragma once

// A compact text form of typed expressions and a way to expect an exact
// translation error.

#include "absyn/Expression.h"
#include "resolver/TranslationException.h"
#include "visitors/Traverse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ExpressionText {

using namespace SMTLibAbsyn;
using Expr = CountingPtr<Expression>;

class ShowPre : public Visitors::DefaultExpressionVisitor<int, std::int32_t,
                                                          CountingPtr<Visitors::PreVisitResult>> {
public:
  void visitExpression(const Expr &) override { result = Visitors::keepArg(); }
};

// (f (g 1) #0), (forall ((x Int) (y Int)) body), (let ((x bound)) body)
class ShowPost
    : public Visitors::ArgExpressionVisitor<int, const std::vector<std::string> *, std::string> {
public:
  void visitVariable(const CountingPtr<Variable> &node) override {
    result = "#" + std::to_string(node->index);
  }
  void visitLiteral(const CountingPtr<Literal> &node) override { result = node->text; }
  void visitFunctionApp(const CountingPtr<FunctionApp> &node) override {
    result = node->function->name.toString();
    if (sub->empty())
      return;
    result = "(" + result;
    for (const std::string &arg : *sub)
      result += " " + arg;
    result += ")";
  }
  void visitLetBinder(const CountingPtr<LetBinder> &node) override {
    result = "(let (";
    for (std::size_t i = 0; i < node->names.size(); ++i)
      result += (i ? " (" : "(") + node->names[i] + " " + (*sub)[i] + ")";
    result += ") " + sub->back() + ")";
  }
  void visitQuantifiedExpression(const CountingPtr<QuantifiedExpression> &node) override {
    result = node->quantifier == 0 ? "(forall (" : "(exists (";
    for (std::size_t i = 0; i < node->names.size(); ++i)
      result += (i ? " (" : "(") + node->names[i] + " " + node->sorts[i]->toString() + ")";
    result += ") " + (*sub)[0] + ")";
  }
};

inline std::string show(const Expr &expression) {
  ShowPre pre;
  ShowPost post;
  return Visitors::traverse(expression, 0, pre, post);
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
