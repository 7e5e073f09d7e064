#pragma once

#include "absyn/BorrowedChildren.h"
#include "absyn/Expression.h"
#include "visitors/ArgExpressionVisitor.h"
#include "visitors/PostVisitExpression.h"
#include "visitors/PreVisitResult.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Visitors {

// The two visitor shapes the engine drives: a pre-visitor answers each node
// with a PreVisitResult; a post-visitor sees the node's argument and the
// results of its children (through sub) and produces the node's result.
template <class A>
using PreVisitor = ArgExpressionVisitor<A, std::int32_t, CountingPtr<PreVisitResult>>;
template <class A, class R> using PostVisitor = ArgExpressionVisitor<A, const std::vector<R> *, R>;

namespace detail {

// A child is held by its parent, which its marker keeps alive below it, so
// most entries borrow their node. The few nodes that nothing else keeps
// (the root, a try-again expression, a child made by child()) are owned
// by the owner stack: entries are finished in the reverse order of their
// pushes, so an owned entry's owner is on top of that stack whenever the
// entry is on top of the expression stack.
struct PendingExpression {
  SMTLibAbsyn::Expression *node;
  unsigned markerChildren; // 0: still to pre-visit; else a marker, its node's child count
  bool owned;
};

template <class A, class R> struct TraversalStacks {
  std::vector<PendingExpression> expressions;
  std::vector<CountingPtr<SMTLibAbsyn::Expression>> owners;
  std::vector<A> arguments;
  std::vector<R> results;
  std::vector<R> childResults; // empty between post-visits
};

// The stacks of the last finished traversal of one kind, handed to the
// next: a run makes millions of small traversals (one per assumption, per
// shifted expression), which then allocate no stacks. A traversal that
// starts while another of its kind runs makes its own; stacks grown large
// are freed rather than kept.
template <class A, class R> class ReusedStacks {
public:
  ReusedStacks() : stacks(spare ? spare : new TraversalStacks<A, R>()) { spare = nullptr; }
  ReusedStacks(const ReusedStacks &) = delete;
  ReusedStacks &operator=(const ReusedStacks &) = delete;
  ~ReusedStacks() {
    constexpr std::size_t kLargestKept = std::size_t(1) << 12;
    if (spare || stacks->expressions.capacity() > kLargestKept ||
        stacks->owners.capacity() > kLargestKept ||
        stacks->arguments.capacity() > kLargestKept || stacks->results.capacity() > kLargestKept ||
        stacks->childResults.capacity() > kLargestKept) {
      delete stacks;
      return;
    }
    stacks->expressions.clear();
    stacks->owners.clear();
    stacks->arguments.clear();
    stacks->results.clear();
    stacks->childResults.clear();
    spare = stacks;
  }
  TraversalStacks<A, R> *const stacks;

private:
  // Reachable until exit, like every other process-wide table.
  static inline TraversalStacks<A, R> *spare = nullptr;
};

} // namespace detail

// Runs pre-visits top-down and post-visits bottom-up over the expression
// rooted at root and returns the root's result. Children are visited left
// to right, each subtree finished before the next child's pre-visit.
//
// No recursion: three explicit stacks hold the pending work.
//   expression stack  nodes still to pre-visit, and post-visit markers; a
//                     marker lies below its node's children and is popped
//                     once all of their results are on the result stack
//   argument stack    the argument of each expression-stack entry
//   result stack      results of finished subtrees, in visit order
// A marker is a tagged entry rather than a PostVisitExpression object, so
// an unchanged subtree costs no allocation beyond stack growth.
template <class A, class R>
R traverse(const CountingPtr<SMTLibAbsyn::Expression> &root, const std::type_identity_t<A> &rootArg,
           PreVisitor<A> &pre, PostVisitor<A, R> &post) {
  using SMTLibAbsyn::Expression;
  using Pending = detail::PendingExpression;
  detail::ReusedStacks<A, R> reused;
  std::vector<Pending> &expressions = reused.stacks->expressions;
  std::vector<CountingPtr<Expression>> &owners = reused.stacks->owners;
  std::vector<A> &arguments = reused.stacks->arguments;
  std::vector<R> &results = reused.stacks->results;
  std::vector<R> &childResults = reused.stacks->childResults;

  auto postVisit = [&](Expression &node, A &&arg) {
    post.arg = std::move(arg);
    post.sub = &childResults;
    node.accept(post);
    results.push_back(std::move(post.result));
  };

  owners.push_back(root);
  expressions.push_back({root.get(), 0, true});
  arguments.push_back(rootArg);
  while (!expressions.empty()) {
    const Pending top = expressions.back();
    expressions.pop_back();
    A arg = std::move(arguments.back());
    arguments.pop_back();
    // Once top is done with and not handed on as a marker.
    auto finish = [&] {
      if (top.owned)
        owners.pop_back();
    };

    if (top.markerChildren != 0) {
      auto firstChildResult = results.end() - top.markerChildren;
      childResults.assign(std::make_move_iterator(firstChildResult),
                          std::make_move_iterator(results.end()));
      results.erase(firstChildResult, results.end());
      postVisit(*top.node, std::move(arg));
      childResults.clear();
      finish();
      continue;
    }

    pre.arg = arg;
    top.node->accept(pre);
    // A copy: the visitor keeps its answer until its next visit sets another.
    CountingPtr<PreVisitResult> answer = pre.result;
    const PreVisitResult::Kind kind =
        answer == keepArg() ? PreVisitResult::Kind::KeepArg : answer->kind();
    if (kind == PreVisitResult::Kind::TryAgain) {
      auto &again = static_cast<TryAgainResult<A> &>(*answer);
      if (!again.expression)
        throw std::logic_error("try again without an expression");
      // answer keeps the expression alive while top's owner goes.
      finish();
      owners.push_back(again.expression);
      expressions.push_back({again.expression.get(), 0, true});
      arguments.push_back(again.arg);
      continue;
    }
    if (kind == PreVisitResult::Kind::ShortCut) {
      results.push_back(static_cast<ShortCutResult<R> &>(*answer).value);
      finish();
      continue;
    }

    Expression *node = top.node;
    const unsigned count = SMTLibAbsyn::childCount(*node);
    if (count == 0) {
      postVisit(*node, std::move(arg));
      finish();
      continue;
    }
    // The marker and its argument go below the children's entries; the
    // children go on last to first, so that the first child is on top.
    expressions.push_back({node, count, top.owned});
    for (unsigned i = count; i-- > 0;) {
      if (Expression *child = SMTLibAbsyn::borrowedChild(*node, i)) {
        // The children's reads overlap instead of waiting one by one:
        // nothing here reads the child itself.
        __builtin_prefetch(child);
        expressions.push_back({child, 0, false});
      } else {
        owners.push_back(node->child(i));
        expressions.push_back({owners.back().get(), 0, true});
      }
    }
    arguments.push_back(std::move(arg));
    if (kind == PreVisitResult::Kind::UniSubArgs) {
      const A &childArg = static_cast<UniSubArgsResult<A> &>(*answer).arg;
      arguments.insert(arguments.end(), count, childArg);
    } else if (kind == PreVisitResult::Kind::SubArgs) {
      const std::vector<A> &childArgs = static_cast<SubArgsResult<A> &>(*answer).args;
      if (childArgs.size() != count)
        throw std::logic_error("sub-arguments do not match the children");
      arguments.insert(arguments.end(), childArgs.rbegin(), childArgs.rend());
    } else {
      // insert copies its value before growing, so the alias is safe.
      arguments.insert(arguments.end(), count, arguments.back());
    }
  }
  return std::move(results.back());
}

} // namespace Visitors
