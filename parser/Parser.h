#pragma once

#include "parser/ParseTree.h"
#include "parser/Scanner.h"

#include <cstdio>
#include <string>

// Takes a benchmark piece by piece while it is being parsed: its name, then
// each attribute as soon as it is complete. The receiver owns the attributes
// it is given. It must not throw: the parser would take its exception for
// its own.
class BenchmarkReceiver {
public:
  virtual ~BenchmarkReceiver() = default;
  virtual void benchmarkName(std::string name) = 0;
  virtual void attribute(Attribute *attribute) = 0;
};

// Parses one whole benchmark from the stream, handing its parts to receiver.
// Returns false after writing "error: syntax error" or "error: memory
// exhausted" to standard error; the receiver may have been given parts by
// then. inputName is what a read error calls the input.
bool parseBenchmark(FILE *input, BenchmarkReceiver &receiver,
                    const std::string &inputName = kStandardInputName);

// Parses one whole benchmark from the stream. Returns the root (always a
// Benchmark), owned by the caller, or null after writing the same messages.
BenchmarkC *parseBenchmark(FILE *input);
