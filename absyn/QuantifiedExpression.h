#pragma once

#include "absyn/Binder.h"

#include <cstdint>

namespace SMTLibAbsyn {

// forall (quantifier 0) or exists (quantifier 1); always of sort Bool.
class QuantifiedExpression : public Binder {
public:
  QuantifiedExpression(std::int32_t quantifier, Names names, Sorts sorts,
                       CountingPtr<Expression> body)
      : Binder(std::move(names), std::move(sorts), std::move(body)), quantifier(quantifier) {
    nodeShape = Shape::Quantified;
  }
  ~QuantifiedExpression() override;

  CountingPtr<Sort> getSort() const override { return boolSort; }
  unsigned numChildren() const override { return 1; }
  CountingPtr<Expression> child(unsigned) const override { return body; }
  void accept(ExpressionVisitor &visitor) override;
  CountingPtr<Expression> withChildren(const Children &children) override;

  // The factories below, also reachable through the class.
  static CountingPtr<QuantifiedExpression> forall(Names names, Sorts sorts,
                                                  CountingPtr<Expression> body);
  static CountingPtr<QuantifiedExpression> exists(Names names, Sorts sorts,
                                                  CountingPtr<Expression> body);

  const std::int32_t quantifier;
};

CountingPtr<QuantifiedExpression> forall(Binder::Names names, Binder::Sorts sorts,
                                         CountingPtr<Expression> body);
CountingPtr<QuantifiedExpression> exists(Binder::Names names, Binder::Sorts sorts,
                                         CountingPtr<Expression> body);

} // namespace SMTLibAbsyn
