#pragma once

#include "resolver/Benchmark.h"

namespace Substitutions {

// Replaces each assumption, in order, and then the formula by its form
// without lets whose body is a term.
void eliminateLets(Resolver::Benchmark &benchmark);
inline void eliminateLets(const CountingPtr<Resolver::Benchmark> &benchmark) {
  eliminateLets(*benchmark);
}

} // namespace Substitutions
