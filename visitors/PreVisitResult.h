#pragma once

#include "absyn/ExpressionNode.h"
#include "driver/CountingPtr.h"

#include <vector>

namespace Visitors {

// What a pre-visit tells the engine to do next; kind() says which subclass.
class PreVisitResult : public RefCounted {
public:
  ~PreVisitResult() override = default;
  virtual int kind() const = 0;
};

// Kind 0: visit all children with this node's own argument. Carries no
// data, so one shared instance serves every pass (see keepArg).
class KeepArgResult final : public PreVisitResult {
public:
  int kind() const override { return 0; }
};

// Kind 1: do not visit this node further; visit expression with arg in its
// place, so that its result stands where this node's would have.
template <class A> class TryAgainResult final : public PreVisitResult {
public:
  TryAgainResult(CountingPtr<SMTLibAbsyn::Expression> expression, A arg)
      : expression(std::move(expression)), arg(std::move(arg)) {}
  int kind() const override { return 1; }

  CountingPtr<SMTLibAbsyn::Expression> expression;
  A arg;
};

// Kind 2: visit all children, each with arg.
template <class A> class UniSubArgsResult final : public PreVisitResult {
public:
  explicit UniSubArgsResult(A arg) : arg(std::move(arg)) {}
  int kind() const override { return 2; }

  A arg;
};

// Kind 3: visit child i with args[i]; exactly one element per child.
template <class A> class SubArgsResult final : public PreVisitResult {
public:
  explicit SubArgsResult(std::vector<A> args) : args(std::move(args)) {}
  int kind() const override { return 3; }

  std::vector<A> args;
};

// Kind 4: skip the children and the post-visit; value is the node's result.
template <class R> class ShortCutResult final : public PreVisitResult {
public:
  explicit ShortCutResult(R value) : value(std::move(value)) {}
  int kind() const override { return 4; }

  R value;
};

// The one KeepArgResult of the run. Built on first use, so that visitors
// used during static initialisation get it too; the static pointer keeps
// it alive for the whole run.
inline const CountingPtr<PreVisitResult> &keepArg() {
  static const CountingPtr<PreVisitResult> shared(new KeepArgResult());
  return shared;
}

template <class A>
CountingPtr<PreVisitResult> tryAgain(CountingPtr<SMTLibAbsyn::Expression> expression, A arg) {
  return new TryAgainResult<A>(std::move(expression), std::move(arg));
}

template <class A> CountingPtr<PreVisitResult> uniSubArgs(A arg) {
  return new UniSubArgsResult<A>(std::move(arg));
}

template <class A> CountingPtr<PreVisitResult> subArgs(std::vector<A> args) {
  return new SubArgsResult<A>(std::move(args));
}

template <class R> CountingPtr<PreVisitResult> shortCut(R value) {
  return new ShortCutResult<R>(std::move(value));
}

} // namespace Visitors
