#pragma once

#include "absyn/Sort.h"

#include <vector>

namespace Resolver {

// Same length and pairwise structurally equal.
bool sortListsEqual(const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &a,
                    const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &b);

// Every sort structurally equal to the first (true for none or one).
bool allSortsEqual(const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts);

} // namespace Resolver
