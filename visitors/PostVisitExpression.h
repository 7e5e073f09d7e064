#pragma once

#include "absyn/ExpressionNode.h"

namespace Visitors {

// Marks, below a node's children, that the node's post-visit is pending.
// Derives from Expression only to fit on an expression stack; it has no
// children and forwards only getSort.
template <class A> class PostVisitExpression final : public SMTLibAbsyn::Expression {
public:
  PostVisitExpression(CountingPtr<SMTLibAbsyn::Expression> expression, A arg)
      : expression(std::move(expression)), arg(std::move(arg)) {}

  CountingPtr<SMTLibAbsyn::Sort> getSort() const override { return expression->getSort(); }

  CountingPtr<SMTLibAbsyn::Expression> expression;
  A arg;
};

} // namespace Visitors
