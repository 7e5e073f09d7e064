#pragma once

#include "resolver/Benchmark.h"

namespace Substitutions {

// Replaces each assumption, in order, and then the formula by its form
// without lets whose body is a term.
void eliminateLets(Resolver::Benchmark &benchmark);

} // namespace Substitutions
