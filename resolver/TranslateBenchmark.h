#pragma once

#include "driver/CountingPtr.h"
#include "resolver/Benchmark.h"

#include <cstdio>

namespace Resolver {

// Parses the benchmark on input and translates it. Throws
// TranslationException (or a subclass) on the first error, "Parsing
// failed" when the input is not a benchmark.
CountingPtr<Benchmark> translateBenchmark(FILE *input);

} // namespace Resolver
