#pragma once

#include "parser/ParseTree.h"

#include <cstdio>

// Parses one whole benchmark from the stream. Returns the root (always a
// Benchmark), owned by the caller, or null after writing "error: syntax
// error" or "error: memory exhausted" to standard error.
BenchmarkC *parseBenchmark(FILE *input);
