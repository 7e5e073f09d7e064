#pragma once

#include "cvc5backend/ScriptWriter.h"
#include "resolver/Benchmark.h"

#include <memory>
#include <string>

namespace Cvc5Model {

// A benchmark translated in this process for the cvc5 target: the same script, and so the
// same names, as `tarnwick --target cvc5` gives it, to read a model of that script back.
struct Cvc5Translation {
  CountingPtr<Resolver::Benchmark> benchmark;
  std::unique_ptr<Cvc5Backend::ScriptWriter> writer;

  Cvc5Backend::Encodings &encodings() { return writer->encodingsOfScript(); }
};

// Translates the benchmark file. The front end's notes on the input are left out: the
// translator's own run reports them. Throws std::runtime_error with the translator's message
// when the file cannot be read or translated.
Cvc5Translation translateForModel(const std::string &file);

} // namespace Cvc5Model
