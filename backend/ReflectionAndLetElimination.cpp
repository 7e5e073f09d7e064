#include "backend/ReflectionAndLetElimination.h"

#include "backend/Reflection.h"
#include "substitutions/LetElimination.h"

namespace SMTBackend {

void reflectAndEliminateLets(const CountingPtr<Resolver::Benchmark> &benchmark) {
  Reflection reflection(benchmark);
  reflection.run();
  auto &assumptions = benchmark->assumptions;
  for (const std::size_t i : reflection.assumptionsWithLets)
    assumptions[i] = Substitutions::eliminateLets(assumptions[i]);
  if (reflection.formulaWithLets)
    benchmark->formula = Substitutions::eliminateLets(benchmark->formula);
}

} // namespace SMTBackend
