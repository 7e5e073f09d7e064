#pragma once

#include "absyn/ExpressionNode.h"

#include <string>

namespace SMTLibAbsyn {

// A literal; the translator chooses its sort from the literal's kind.
class Literal : public Expression {
public:
  Literal(CountingPtr<Sort> sort, std::string text)
      : sort(std::move(sort)), text(std::move(text)) {
    nodeShape = Shape::Literal;
  }
  ~Literal() override;

  CountingPtr<Sort> getSort() const override { return sort; }
  void accept(ExpressionVisitor &visitor) override;

  const CountingPtr<Sort> sort;
  const std::string text;
};

} // namespace SMTLibAbsyn
