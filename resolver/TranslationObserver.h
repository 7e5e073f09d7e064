#pragma once

#include "resolver/Benchmark.h"

#include <cstddef>

namespace Resolver {

// Told of each top-level expression of the benchmark as soon as the
// attribute that holds it is translated, while its nodes are still in the
// caches; later stages can learn about it there for the price of a walk
// over memory at hand.
class TranslationObserver {
public:
  virtual ~TranslationObserver() = default;
  // assumptions[index] is new (assumptions are only ever appended).
  virtual void assumptionTranslated(const Benchmark &benchmark, std::size_t index) = 0;
  virtual void formulaTranslated(const Benchmark &benchmark) = 0;
};

} // namespace Resolver
