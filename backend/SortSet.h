#pragma once

#include "absyn/Sort.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace SMTBackend {

// Sorts in the order they were added, with membership by structural
// equality. A structural hash finds the candidates, so a test costs the
// size of the sort rather than a scan over every member.
class SortSet {
public:
  bool contains(const CountingPtr<SMTLibAbsyn::Sort> &sort) const;
  // Appends sort; the caller has checked that it is not a member.
  void add(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  bool empty() const { return members.empty(); }
  std::size_t size() const { return members.size(); }
  const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &inOrder() const { return members; }

private:
  std::vector<CountingPtr<SMTLibAbsyn::Sort>> members;
  std::unordered_multimap<std::size_t, std::size_t> byHash; // hash -> index in members
};

// Equal for structurally equal sorts: a hash of the constructors (by
// identity) and argument counts in pre-order.
std::size_t structuralHash(const SMTLibAbsyn::Sort &sort);

} // namespace SMTBackend
