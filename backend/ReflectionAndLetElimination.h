#pragma once

#include "resolver/Benchmark.h"

namespace SMTBackend {

// The first two steps of writing a benchmark, for any back end that wants
// its truth values reflected and its term lets gone: reflection of the
// whole benchmark, then let elimination of each assumption and of the
// formula in which reflection met a let (elimination would give back the
// others as they are).
void reflectAndEliminateLets(const CountingPtr<Resolver::Benchmark> &benchmark);

} // namespace SMTBackend
