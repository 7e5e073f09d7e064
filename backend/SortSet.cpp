#include "backend/SortSet.h"

#include <functional>

namespace SMTBackend {

std::size_t structuralHash(const SMTLibAbsyn::Sort &sort) {
  // Pre-order over (constructor, argument count) determines the sort's
  // shape, so equal sorts hash alike. An explicit stack keeps deep sorts
  // off the call stack.
  std::size_t hash = 0;
  std::vector<const SMTLibAbsyn::Sort *> stack{&sort};
  while (!stack.empty()) {
    const SMTLibAbsyn::Sort *current = stack.back();
    stack.pop_back();
    const std::size_t node = std::hash<const void *>()(current->ctor.get()) ^
                             (current->args.size() * 0x9e3779b97f4a7c15u);
    hash = (hash ^ node) * 0x100000001b3u + (hash >> 29);
    for (auto arg = current->args.rbegin(); arg != current->args.rend(); ++arg)
      stack.push_back(arg->get());
  }
  return hash;
}

bool SortSet::contains(const CountingPtr<SMTLibAbsyn::Sort> &sort) const {
  auto [first, last] = byHash.equal_range(structuralHash(*sort));
  for (auto candidate = first; candidate != last; ++candidate)
    if (members[candidate->second]->equals(*sort))
      return true;
  return false;
}

void SortSet::add(const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  byHash.emplace(structuralHash(*sort), members.size());
  members.push_back(sort);
}

} // namespace SMTBackend
