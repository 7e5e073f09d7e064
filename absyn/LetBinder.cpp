/*
 * Dispatches lets and rebuilds them from the flat child list, splitting off the last child as the
 * body.
 */
#include "absyn/LetBinder.h"

#include <algorithm>

namespace SMTLibAbsyn {

LetBinder::~LetBinder() = default;

void LetBinder::accept(ExpressionVisitor &visitor) {
  visitor.visitLetBinder(this);
}

CountingPtr<Expression> LetBinder::withChildren(const Children &children) {
  // The size test must come first: std::equal reads one child for each bound expression.
  bool sameBound = children.size() == bound.size() + 1 &&
                   std::equal(bound.begin(), bound.end(), children.begin());
  if (sameBound && children.back() == body)
    return this;
  return new LetBinder(names, sorts, Children(children.begin(), children.end() - 1),
                       children.back());
}

} // namespace SMTLibAbsyn
