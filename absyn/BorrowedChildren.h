#pragma once

#include "absyn/Expression.h"

namespace SMTLibAbsyn {

// Read-only access to a node's children and sort for the traversals that
// walk the whole forest: no virtual call and no count update per child.
// The pointers stay valid while node lives.

inline unsigned childCount(const Expression &node) {
  switch (node.shape()) {
  case Expression::Shape::Variable:
  case Expression::Shape::Literal:
    return 0;
  case Expression::Shape::Application:
    return static_cast<unsigned>(static_cast<const FunctionApp &>(node).args.size());
  case Expression::Shape::Let:
    return static_cast<unsigned>(static_cast<const LetBinder &>(node).bound.size()) + 1;
  case Expression::Shape::Quantified:
    return 1;
  case Expression::Shape::Other:
    break;
  }
  return node.numChildren();
}

// Child i (i < childCount(node)); null for a kind of its own, whose
// child(i) is then the answer.
inline Expression *borrowedChild(const Expression &node, unsigned i) {
  switch (node.shape()) {
  case Expression::Shape::Application:
    return static_cast<const FunctionApp &>(node).args[i].get();
  case Expression::Shape::Let: {
    const auto &let = static_cast<const LetBinder &>(node);
    return i < let.bound.size() ? let.bound[i].get() : let.body.get();
  }
  case Expression::Shape::Quantified:
    return static_cast<const QuantifiedExpression &>(node).body.get();
  case Expression::Shape::Variable:
  case Expression::Shape::Literal:
  case Expression::Shape::Other:
    break;
  }
  return nullptr;
}

// What getSort returns, without the count update; null for a kind of its
// own.
inline const Sort *borrowedSort(const Expression &node) {
  switch (node.shape()) {
  case Expression::Shape::Variable:
    return static_cast<const Variable &>(node).sort.get();
  case Expression::Shape::Literal:
    return static_cast<const Literal &>(node).sort.get();
  case Expression::Shape::Application:
    return static_cast<const FunctionApp &>(node).function->resultSort.get();
  case Expression::Shape::Let:
    return static_cast<const LetBinder &>(node).bodySortNode();
  case Expression::Shape::Quantified:
    return boolSort.get();
  case Expression::Shape::Other:
    break;
  }
  return nullptr;
}

} // namespace SMTLibAbsyn
