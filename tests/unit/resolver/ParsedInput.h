#pragma once

// Parse trees of benchmark pieces, built by the real parser.

#include "parser/ParseTree.h"
#include "parser/Parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace ParsedInput {

struct TreeDisposer {
  void operator()(Visitable *node) const { disposeSubtree(node); }
};
using ParsedTree = std::unique_ptr<BenchmarkC, TreeDisposer>;

// The parse tree of a whole benchmark text; null after a syntax error.
inline ParsedTree parseText(const std::string &text) {
  FILE *stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  ParsedTree tree(parseBenchmark(stream));
  std::fclose(stream);
  return tree;
}

// A term as the parser builds it, kept alive with its benchmark.
struct ParsedTerm {
  ParsedTree tree;
  Term *term = nullptr;
};

inline ParsedTerm parseTerm(const std::string &text) {
  ParsedTerm parsed{parseText("(benchmark b :formula " + text + ")")};
  if (!parsed.tree) {
    ADD_FAILURE() << "does not parse: " << text;
    return parsed;
  }
  Attribute *formula = static_cast<::Benchmark *>(parsed.tree.get())->listAttribute->attribute;
  parsed.term = static_cast<FormulaAttribute *>(formula)->term;
  return parsed;
}

// A sort as the parser builds it, written as the sort of a constant.
struct ParsedSort {
  ParsedTree tree;
  ::Sort *sort = nullptr;
};

inline ParsedSort parseSort(const std::string &text) {
  ParsedSort parsed{parseText("(benchmark b :extrafuns ((c " + text + ")))")};
  if (!parsed.tree) {
    ADD_FAILURE() << "does not parse: " << text;
    return parsed;
  }
  Attribute *funs = static_cast<::Benchmark *>(parsed.tree.get())->listAttribute->attribute;
  auto *decl = static_cast<ExtraFunsAttribute *>(funs)->listFunctionDeclC->functionDeclC;
  parsed.sort = static_cast<FunctionDecl *>(decl)->listSort->sort;
  return parsed;
}

} // namespace ParsedInput
