#include "absyn/QuantifiedExpression.h"

namespace SMTLibAbsyn {

QuantifiedExpression::~QuantifiedExpression() = default;

void QuantifiedExpression::accept(ExpressionVisitor &visitor) {
  visitor.visitQuantifiedExpression(this);
}

CountingPtr<Expression> QuantifiedExpression::withChildren(const Children &children) {
  if (children.size() == 1 && children[0] == body)
    return this;
  return new QuantifiedExpression(quantifier, names, sorts, children.at(0));
}

CountingPtr<QuantifiedExpression> forall(Binder::Names names, Binder::Sorts sorts,
                                         CountingPtr<Expression> body) {
  return new QuantifiedExpression(QuantifierKind::Forall, std::move(names), std::move(sorts),
                                  std::move(body));
}

CountingPtr<QuantifiedExpression> exists(Binder::Names names, Binder::Sorts sorts,
                                         CountingPtr<Expression> body) {
  return new QuantifiedExpression(QuantifierKind::Exists, std::move(names), std::move(sorts),
                                  std::move(body));
}

CountingPtr<QuantifiedExpression> QuantifiedExpression::forall(Names names, Sorts sorts,
                                                               CountingPtr<Expression> body) {
  return SMTLibAbsyn::forall(std::move(names), std::move(sorts), std::move(body));
}

CountingPtr<QuantifiedExpression> QuantifiedExpression::exists(Names names, Sorts sorts,
                                                               CountingPtr<Expression> body) {
  return SMTLibAbsyn::exists(std::move(names), std::move(sorts), std::move(body));
}

} // namespace SMTLibAbsyn
