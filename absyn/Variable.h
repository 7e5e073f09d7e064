#pragma once

#include "absyn/ExpressionNode.h"

#include <cstdint>

namespace SMTLibAbsyn {

// A bound variable as a de Bruijn index: 0 is the last variable of the
// innermost enclosing binder, counting outwards through earlier variables
// and then enclosing binders.
class Variable : public Expression {
public:
  Variable(CountingPtr<Sort> sort, std::int32_t index) : sort(std::move(sort)), index(index) {
    nodeShape = Shape::Variable;
  }
  ~Variable() override;

  CountingPtr<Sort> getSort() const override { return sort; }
  void accept(ExpressionVisitor &visitor) override;

  const CountingPtr<Sort> sort;
  const std::int32_t index;
};

} // namespace SMTLibAbsyn
