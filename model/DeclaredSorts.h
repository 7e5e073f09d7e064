#pragma once

#include "absyn/Sort.h"
#include "resolver/Benchmark.h"

#include <vector>

namespace Models {

// Every sort a benchmark's declarations mention, their components included, and each
// declared sort of arity 0: once each by its text, in the order of the declarations, a
// sort before its components.
std::vector<CountingPtr<SMTLibAbsyn::Sort>>
sortsOfDeclarations(const Resolver::Benchmark &benchmark);

// Whether a declared function is one of the benchmark's macros.
bool isMacro(const Resolver::Benchmark &benchmark, const SMTLibAbsyn::MonoFunction &function);

} // namespace Models
