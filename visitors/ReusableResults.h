#pragma once

#include "visitors/PreVisitResult.h"

#include <vector>

namespace Visitors {

// A pre-visitor's own kind-2 result, handed out again once the engine has
// let go of it. The engine copies the argument out before the next
// pre-visit, so a pass that answers every binder this way allocates one
// result per traversal instead of one per binder.
template <class A> class ReusableUniSubArgs {
public:
  CountingPtr<PreVisitResult> make(A arg) {
    if (spare && spare->refCount == 1) {
      spare->arg = std::move(arg);
      return spare;
    }
    spare = new UniSubArgsResult<A>(std::move(arg));
    return spare;
  }

private:
  CountingPtr<UniSubArgsResult<A>> spare;
};

// The same for kind 1. The spare keeps its expression until the next use,
// after the engine has taken a copy.
template <class A> class ReusableTryAgain {
public:
  CountingPtr<PreVisitResult> make(CountingPtr<SMTLibAbsyn::Expression> expression, A arg) {
    if (spare && spare->refCount == 1) {
      spare->expression = std::move(expression);
      spare->arg = std::move(arg);
      return spare;
    }
    spare = new TryAgainResult<A>(std::move(expression), std::move(arg));
    return spare;
  }

private:
  CountingPtr<TryAgainResult<A>> spare;
};

// The same for kind 3; fill receives the cleared argument vector, whose
// capacity is kept between uses.
template <class A> class ReusableSubArgs {
public:
  template <class Fill> CountingPtr<PreVisitResult> make(Fill fill) {
    if (!spare || spare->refCount != 1)
      spare = new SubArgsResult<A>({});
    spare->args.clear();
    fill(spare->args);
    return spare;
  }

private:
  CountingPtr<SubArgsResult<A>> spare;
};

} // namespace Visitors
