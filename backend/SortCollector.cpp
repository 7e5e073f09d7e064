/*
 * Passes the sorts of visited nodes and of quantified variables to the benchmark writer, with
 * declareOnly handed through unchanged.
 */
#include "backend/SortCollector.h"

#include "backend/BenchmarkWriter.h"

namespace SMTBackend {

void SortCollector::visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) {
  writer.handleSort(node->getSort(), declareOnly);
  result = Visitors::keepArg();
}

void QuantifiedSortCollector::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  for (const auto &sort : node->sorts)
    writer.handleSort(sort, declareOnly);
  result = 0;
}

} // namespace SMTBackend
