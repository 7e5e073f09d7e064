#include "backend/SortsInOrder.h"

#include "absyn/SortWalk.h"

namespace SMTBackend {

using SMTLibAbsyn::Sort;

void SortsInOrder::add(const Sort &sort) {
  SMTLibAbsyn::visitSortsPostOrder(
      sort, [this](const Sort &s) { return met.count(&s) != 0; },
      [this](const Sort &s) {
        met.insert(&s);
        sorts.emplace_back(const_cast<Sort *>(&s));
      });
}

} // namespace SMTBackend
