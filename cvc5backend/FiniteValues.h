#pragma once

#include "cvc5backend/SymbolTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Cvc5Backend {

struct SortFacts;

// The values of a sort with few of them, as texts of the script: Bool,
// and tuples, sets and maps built on such sorts. Each list is made from
// the lists of the components, which are known first.
constexpr std::size_t kMostValues = 64;

// Bool, a tuple or a set: every value, or none when there are more than
// kMostValues (or a set's elements are tuples holding tuples, whose rows
// need the script's flattening function).
std::vector<std::string> finiteValues(const SortFacts &facts,
                                      const std::vector<const SortFacts *> &args,
                                      bool relationalSets);

// A map sort over such a key and value sort: the names of the
// constructors of an enumeration with one value per map. Map i has, at
// the key with index j, the digit j of i in base (values + 1): 0 outside
// the domain, else 1 + the index of its value. Map 0 is the empty map.
std::vector<std::string> mapValues(const SortFacts &map, const SortFacts &key,
                                   const SortFacts &value, SymbolTable &symbols);

} // namespace Cvc5Backend
