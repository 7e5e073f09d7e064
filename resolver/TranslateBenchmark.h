#pragma once

#include "driver/CountingPtr.h"
#include "parser/Scanner.h"
#include "resolver/Benchmark.h"
#include "resolver/TranslationObserver.h"

#include <cstdio>
#include <string>

namespace Resolver {

// Parses the benchmark on input and translates it. Throws
// TranslationException (or a subclass) on the first error, "Parsing
// failed" when the input is not a benchmark.
CountingPtr<Benchmark> translateBenchmark(FILE *input);
// The same; observer (when not null) hears of every assumption and the
// formula as they are translated, inputName is what a read error calls the
// input, and warnings (when not null) receives the warnings in place of
// standard error.
CountingPtr<Benchmark> translateBenchmark(FILE *input, TranslationObserver *observer,
                                          const std::string &inputName = kStandardInputName,
                                          std::string *warnings = nullptr);

} // namespace Resolver
