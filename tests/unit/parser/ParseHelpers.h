#pragma once

#include "parser/ParseTree.h"
#include "parser/Parser.h"
#include "parser/PrintAbsyn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace ParseHelpers {

// A stream holding the given bytes, read from the start.
inline FILE *streamOf(const std::string &text) {
  FILE *stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

struct ParseOutcome {
  std::unique_ptr<BenchmarkC> tree;
  std::string errors; // what the parser wrote to standard error
};

inline ParseOutcome parseText(const std::string &text) {
  FILE *stream = streamOf(text);
  testing::internal::CaptureStderr();
  ParseOutcome outcome;
  outcome.tree.reset(parseBenchmark(stream));
  outcome.errors = testing::internal::GetCapturedStderr();
  std::fclose(stream);
  return outcome;
}

// The benchmark b with the term as its formula.
inline std::string withFormula(const std::string &term) {
  return "(benchmark b :formula " + term + ")";
}

inline Benchmark *asBenchmark(const ParseOutcome &outcome) {
  return dynamic_cast<Benchmark *>(outcome.tree.get());
}

// The term of the first attribute, which must be a :formula.
inline Term *formulaOf(const ParseOutcome &outcome) {
  Benchmark *benchmark = asBenchmark(outcome);
  if (!benchmark)
    return nullptr;
  auto *formula = dynamic_cast<FormulaAttribute *>(benchmark->listAttribute->attribute);
  return formula ? formula->term : nullptr;
}

inline std::string repeat(const std::string &piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i)
    text += piece;
  return text;
}

} // namespace ParseHelpers
