#pragma once

#include "absyn/ExpressionNode.h"
#include "driver/CountingPtr.h"

#include <cstdint>
#include <vector>

namespace Visitors {

// What a pre-visit tells the engine to do next; kind() says which subclass.
class PreVisitResult : public RefCounted {
public:
  enum class Kind : std::int32_t { KeepArg, TryAgain, UniSubArgs, SubArgs, ShortCut };

  ~PreVisitResult() override = default;
  virtual Kind kind() const = 0;
};

// Visit all children with this node's own argument. Carries no data, so one
// shared instance serves every pass (see keepArg).
class KeepArgResult final : public PreVisitResult {
public:
  Kind kind() const override { return Kind::KeepArg; }
};

// Do not visit this node further; visit expression with arg in its place, so
// that its result stands where this node's would have.
template <class A> class TryAgainResult final : public PreVisitResult {
public:
  TryAgainResult(CountingPtr<SMTLibAbsyn::Expression> expression, A arg)
      : expression(std::move(expression)), arg(std::move(arg)) {}
  Kind kind() const override { return Kind::TryAgain; }

  CountingPtr<SMTLibAbsyn::Expression> expression;
  A arg;
};

// Visit all children, each with arg.
template <class A> class UniSubArgsResult final : public PreVisitResult {
public:
  explicit UniSubArgsResult(A arg) : arg(std::move(arg)) {}
  Kind kind() const override { return Kind::UniSubArgs; }

  A arg;
};

// Visit child i with args[i]; exactly one element per child.
template <class A> class SubArgsResult final : public PreVisitResult {
public:
  explicit SubArgsResult(std::vector<A> args) : args(std::move(args)) {}
  Kind kind() const override { return Kind::SubArgs; }

  std::vector<A> args;
};

// Skip the children and the post-visit; value is the node's result.
template <class R> class ShortCutResult final : public PreVisitResult {
public:
  explicit ShortCutResult(R value) : value(std::move(value)) {}
  Kind kind() const override { return Kind::ShortCut; }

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
