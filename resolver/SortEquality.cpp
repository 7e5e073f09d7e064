#include "resolver/SortEquality.h"

namespace Resolver {

bool sortListsEqual(const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &a,
                    const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &b) {
  if (a.size() != b.size())
    return false;
  // Sorts are mostly shared, so the same object is the common case.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].get() != b[i].get() && !a[i]->equals(b[i]))
      return false;
  return true;
}

bool allSortsEqual(const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts) {
  for (const auto &sort : sorts)
    if (!sort->equals(sorts.front()))
      return false;
  return true;
}

} // namespace Resolver
