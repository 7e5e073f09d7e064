#pragma once

#include "absyn/Binder.h"

namespace SMTLibAbsyn {

// A let with parallel bindings: the bound expressions lie in the scope
// outside the let, only the body sees the new variables. Children are the
// bound expressions in order, then the body.
class LetBinder : public Binder {
public:
  LetBinder(Names names, Sorts sorts, Children bound, CountingPtr<Expression> body)
      : Binder(std::move(names), std::move(sorts), std::move(body)), bound(std::move(bound)),
        bodySort(this->body->getSort()) {
    nodeShape = Shape::Let;
  }
  ~LetBinder() override;

  CountingPtr<Sort> getSort() const override { return bodySort; }
  unsigned numChildren() const override { return static_cast<unsigned>(bound.size()) + 1; }
  CountingPtr<Expression> child(unsigned i) const override {
    return i < bound.size() ? bound[i] : body;
  }
  void accept(ExpressionVisitor &visitor) override;
  CountingPtr<Expression> withChildren(const Children &children) override;

  const Children bound; // parallel to names and sorts
  const Sort *bodySortNode() const { return bodySort.get(); }

private:
  // The body's sort, taken once: asking a run of nested lets for it
  // would otherwise walk down the whole run.
  const CountingPtr<Sort> bodySort;
};

} // namespace SMTLibAbsyn
