#include "backend/SortCollector.h"

#include "absyn/BorrowedChildren.h"

#include <vector>

namespace SMTBackend {

using SMTLibAbsyn::Expression;

namespace {

// A walk that reads each node once and asks nothing of it but its sort and
// children, on an explicit stack: the whole forest passes through here, and
// the general traversal's visits and results would only add to every node.
class SortCollector {
public:
  explicit SortCollector(SortsInOrder &sorts) : sorts(sorts) {}

  void collect(const CountingPtr<Expression> &root) {
    if (!root)
      return;
    pending.push_back({root.get(), false});
    while (!pending.empty()) {
      const Entry entry = pending.back();
      pending.pop_back();
      if (entry.afterBody)
        addVariableSorts(*entry.node);
      else
        visit(*entry.node);
    }
    owners.clear();
  }

private:
  // A node to visit, or a quantifier whose body has been visited.
  struct Entry {
    const Expression *node;
    bool afterBody;
  };

  void visit(const Expression &node) {
    if (const SMTLibAbsyn::Sort *sort = SMTLibAbsyn::borrowedSort(node))
      sorts.add(*sort);
    else
      sorts.add(node.getSort());
    if (node.shape() == Expression::Shape::Quantified)
      pending.push_back({&node, true});
    if (node.shape() == Expression::Shape::Other) {
      // Its children may be made on request; they are kept until the walk
      // ends.
      for (unsigned i = node.numChildren(); i-- > 0;) {
        owners.push_back(node.child(i));
        pending.push_back({owners.back().get(), false});
      }
      return;
    }
    // Pushed last first, so that the first child is visited first.
    for (unsigned i = SMTLibAbsyn::childCount(node); i-- > 0;) {
      const Expression *child = SMTLibAbsyn::borrowedChild(node, i);
      __builtin_prefetch(child);
      pending.push_back({child, false});
    }
  }

  void addVariableSorts(const Expression &node) {
    for (const auto &sort : static_cast<const SMTLibAbsyn::QuantifiedExpression &>(node).sorts)
      sorts.add(sort);
  }

  SortsInOrder &sorts;
  std::vector<Entry> pending;
  std::vector<CountingPtr<Expression>> owners;
};

} // namespace

void collectExpressionSorts(const Resolver::Benchmark &benchmark, SortsInOrder &sorts) {
  SortCollector collector(sorts);
  for (const auto &assumption : benchmark.assumptions)
    collector.collect(assumption);
  collector.collect(benchmark.formula);
}

} // namespace SMTBackend
