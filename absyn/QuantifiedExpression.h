#pragma once

#include "absyn/Binder.h"

#include <cstdint>

namespace SMTLibAbsyn {

// The two quantifiers, under their fixed numbers.
enum class QuantifierKind : std::int32_t { Forall = 0, Exists = 1 };

// A forall or an exists; always of sort Bool.
class QuantifiedExpression : public Binder {
public:
  QuantifiedExpression(QuantifierKind quantifier, Names names, Sorts sorts,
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

  const QuantifierKind quantifier;
};

CountingPtr<QuantifiedExpression> forall(Binder::Names names, Binder::Sorts sorts,
                                         CountingPtr<Expression> body);
CountingPtr<QuantifiedExpression> exists(Binder::Names names, Binder::Sorts sorts,
                                         CountingPtr<Expression> body);

} // namespace SMTLibAbsyn
