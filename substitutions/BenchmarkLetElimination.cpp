/*
 * Rewrites a benchmark's assumptions and formula in place, each in its own elimination pass.
 */
#include "substitutions/BenchmarkLetElimination.h"

#include "substitutions/LetElimination.h"

namespace Substitutions {

void eliminateLets(Resolver::Benchmark &benchmark) {
  for (auto &assumption : benchmark.assumptions)
    assumption = eliminateLets(assumption);
  // The formula may be null and then stays so.
  if (benchmark.formula)
    benchmark.formula = eliminateLets(benchmark.formula);
}

} // namespace Substitutions
