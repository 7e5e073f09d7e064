#pragma once

#include "absyn/ExpressionNode.h"
#include "absyn/MonoFunction.h"

namespace SMTLibAbsyn {

// An application of a resolved function symbol; a constant has no
// arguments. Argument i has the function's argument sort i (established by
// the resolver, not checked here).
class FunctionApp : public Expression {
public:
  FunctionApp(CountingPtr<MonoFunction> function, Children args)
      : function(std::move(function)), args(std::move(args)) {
    nodeShape = Shape::Application;
  }
  ~FunctionApp() override;

  CountingPtr<Sort> getSort() const override { return function->resultSort; }
  // Equal to the function's argument count by the invariant above; counted
  // on args so that a malformed application is never read out of bounds.
  unsigned numChildren() const override { return static_cast<unsigned>(args.size()); }
  CountingPtr<Expression> child(unsigned i) const override { return args[i]; }
  void accept(ExpressionVisitor &visitor) override;
  CountingPtr<Expression> withChildren(const Children &children) override;

  const CountingPtr<MonoFunction> function;
  const Children args;
};

} // namespace SMTLibAbsyn
