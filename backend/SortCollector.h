#pragma once

#include "visitors/Traverse.h"

#include <vector>

namespace SMTBackend {

class BenchmarkWriter;

// Hands the sort of every node to the writer's handleSort, in pre-order.
class SortCollector
    : public Visitors::DefaultExpressionVisitor<std::int32_t, std::int32_t,
                                                CountingPtr<Visitors::PreVisitResult>> {
public:
  SortCollector(BenchmarkWriter &writer, bool declareOnly)
      : writer(writer), declareOnly(declareOnly) {}

  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) override;

  BenchmarkWriter &writer;
  bool declareOnly;
};

// The collector's post-visitor: after a quantifier's body it hands the
// declared sorts of the quantified variables to handleSort, so that a sort
// met only there is still declared.
class QuantifiedSortCollector
    : public Visitors::PassiveExpressionVisitor<std::int32_t, const std::vector<std::int32_t> *,
                                                std::int32_t> {
public:
  QuantifiedSortCollector(BenchmarkWriter &writer, bool declareOnly)
      : writer(writer), declareOnly(declareOnly) {}

  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;

  BenchmarkWriter &writer;
  bool declareOnly;
};

} // namespace SMTBackend
