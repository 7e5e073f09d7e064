#pragma once

#include "absyn/Sort.h"
#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Theories {

// The constructors of a list of sorts in preorder, each with its number of
// arguments. Two lists have the same key exactly when they are
// structurally equal, so families can find an instance for argument sorts
// in a map instead of comparing against every instance made so far.
using SortListKey = std::vector<std::pair<const SMTLibAbsyn::SortCtor *, std::size_t>>;

SortListKey sortListKey(const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts);

} // namespace Theories
