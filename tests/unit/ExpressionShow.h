#pragma once

// A compact text form of typed expressions for test expectations:
// (f (g a) #0) with variables as #index, (let ((x bound)) body), and
// quantifiers with or without the sorts of their variables.

#include "absyn/Expression.h"
#include "visitors/Traverse.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ExpressionShow {

enum class Binders { NamesOnly, WithSorts };

class ShowPre : public Visitors::DefaultExpressionVisitor<int, std::int32_t,
                                                          CountingPtr<Visitors::PreVisitResult>> {
public:
  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &) override {
    result = Visitors::keepArg();
  }
};

class ShowPost
    : public Visitors::ArgExpressionVisitor<int, const std::vector<std::string> *, std::string> {
public:
  explicit ShowPost(Binders binders) : binders(binders) {}

  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override {
    result = "#" + std::to_string(node->index);
  }
  void visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) override {
    result = node->text;
  }
  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override {
    result = node->function->name.toString();
    if (sub->empty())
      return;
    result = "(" + result;
    for (const std::string &arg : *sub)
      result += " " + arg;
    result += ")";
  }
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override {
    result = "(let (";
    for (std::size_t i = 0; i < node->names.size(); ++i)
      result += (i ? " (" : "(") + node->names[i] + " " + (*sub)[i] + ")";
    result += ") " + sub->back() + ")";
  }
  void visitQuantifiedExpression(
      const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override {
    result = node->quantifier == SMTLibAbsyn::QuantifierKind::Forall ? "(forall (" : "(exists (";
    for (std::size_t i = 0; i < node->names.size(); ++i) {
      if (binders == Binders::WithSorts)
        result += (i ? " (" : "(") + node->names[i] + " " + node->sorts[i]->toString() + ")";
      else
        result += (i ? " " : "") + node->names[i];
    }
    result += ") " + (*sub)[0] + ")";
  }

private:
  Binders binders;
};

inline std::string show(const CountingPtr<SMTLibAbsyn::Expression> &expression,
                        Binders binders = Binders::NamesOnly) {
  ShowPre pre;
  ShowPost post(binders);
  return Visitors::traverse(expression, 0, pre, post);
}

} // namespace ExpressionShow
