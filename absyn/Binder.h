#pragma once

#include "absyn/ExpressionNode.h"

#include <string>
#include <vector>

namespace SMTLibAbsyn {

// Common part of the two binding forms. The names serve printing only:
// uses of the variables are de Bruijn indices.
class Binder : public Expression {
public:
  using Names = std::vector<std::string>;
  using Sorts = std::vector<CountingPtr<Sort>>;

  ~Binder() override;

  const Names names;
  const Sorts sorts; // parallel to names
  const CountingPtr<Expression> body;

protected:
  Binder(Names names, Sorts sorts, CountingPtr<Expression> body)
      : names(std::move(names)), sorts(std::move(sorts)), body(std::move(body)) {}
};

} // namespace SMTLibAbsyn
