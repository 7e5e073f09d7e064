#pragma once

#include "absyn/Sort.h"

#include <unordered_set>
#include <vector>

namespace SMTBackend {

// Sort objects in the order the back end first meets them, each after its
// argument sorts and each object once. Objects are told apart by
// identity: the passes meet a benchmark's few sort objects at every node,
// and only the first meeting of each can change anything.
class SortsInOrder {
public:
  // Appends the argument sorts of sort not met before, arguments first,
  // and then sort itself unless it was met before.
  void add(const SMTLibAbsyn::Sort &sort);
  void add(const CountingPtr<SMTLibAbsyn::Sort> &sort) { add(*sort); }

  const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &inOrder() const { return sorts; }

private:
  // The vector keeps the sorts alive, so that their addresses stay theirs.
  std::vector<CountingPtr<SMTLibAbsyn::Sort>> sorts;
  std::unordered_set<const SMTLibAbsyn::Sort *> met;
};

} // namespace SMTBackend
