#pragma once

#include "absyn/ExpressionVisitor.h"
#include "absyn/Sort.h"
#include "driver/CountingPtr.h"

#include <cstdint>
#include <vector>

namespace SMTLibAbsyn {

// Base of every expression node. Nodes are immutable, shared by counting
// pointers and compared by identity; rewriting goes through withChildren,
// which keeps unchanged nodes, so passes share every unchanged subtree.
class Expression : public RefCounted {
public:
  using Children = std::vector<CountingPtr<Expression>>;

  ~Expression() override;

  // The node's sort; null for the base.
  virtual CountingPtr<Sort> getSort() const;
  virtual unsigned numChildren() const;
  // Requires i < numChildren().
  virtual CountingPtr<Expression> child(unsigned i) const;
  virtual void accept(ExpressionVisitor &visitor);
  // A node like this one over the given children (exactly numChildren of
  // them, in child order); this very node when they are its own children.
  virtual CountingPtr<Expression> withChildren(const Children &children);

  // Which of the model's kinds this node is, so that traversals can read
  // children and sorts without virtual calls or count updates (see
  // absyn/BorrowedChildren.h). Other: a kind of its own, asked virtually.
  enum class Shape : std::uint8_t { Other, Variable, Literal, Application, Let, Quantified };
  Shape shape() const { return nodeShape; }

  // Whether the back end's reflection of truth values would give back this
  // very subtree, as found by a survey of the translated expression (see
  // backend/ExpressionSurvey.h). Unknown for every node nobody surveyed, so
  // that the pass visits it. UnchangedWithLets: given back as it is, with
  // let binders inside, which let elimination must still remove. Not part
  // of the node's value.
  enum class ReflectionStatus : std::uint8_t { Unknown, Unchanged, UnchangedWithLets, MayChange };
  bool keptByReflection() const {
    return reflectionStatus == ReflectionStatus::Unchanged ||
           reflectionStatus == ReflectionStatus::UnchangedWithLets;
  }
  mutable ReflectionStatus reflectionStatus = ReflectionStatus::Unknown;

protected:
  // Both fit in the padding after the count: nodes do not grow.
  Shape nodeShape = Shape::Other;
};

} // namespace SMTLibAbsyn
