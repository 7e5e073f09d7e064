#include "substitutions/LetFrames.h"

#include <typeinfo>

namespace Substitutions {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::Variable;

LetStack::Arrays *LetStack::spare = nullptr;

LetStack::LetStack()
    : arrays(spare ? spare : new Arrays()), slots(arrays->slots), owners(arrays->owners),
      around(arrays->around) {
  spare = nullptr;
}

LetStack::~LetStack() {
  // Arrays grown large are freed rather than kept; entries are dropped
  // either way, so that no expression outlives its pass here.
  // (Clearing the map costs its buckets, which a large one keeps.)
  constexpr std::size_t largestKept = std::size_t(1) << 12;
  if (spare || slots.capacity() > largestKept || around.bucket_count() > largestKept) {
    delete arrays;
    return;
  }
  slots.clear();
  owners.clear();
  around.clear();
  spare = arrays;
}

LetScope LetStack::aroundScope(const std::vector<CountingPtr<Sort>> &sorts) {
  LetScope scope = keptScope(LetScope{}, sorts);
  aroundSorts = &sorts;
  aroundCount = scope.length;
  return scope;
}

LetBinding &LetStack::aroundEntry(std::int32_t position) {
  // As write makes the entries of a kept frame; the around frame's depth
  // is its length.
  auto [entry, made] = around.try_emplace(position);
  if (made) {
    entry->second.selfSort = (*aroundSorts)[static_cast<std::size_t>(position)].get();
    entry->second.selfIndex = aroundCount - 1 - position;
    entry->second.depth = aroundCount;
  }
  return entry->second;
}

LetScope LetStack::keptScope(const LetScope &under, const std::vector<CountingPtr<Sort>> &sorts) {
  const auto added = static_cast<std::int32_t>(sorts.size());
  // A binder without variables adds nothing, not even a frame to enter.
  if (added == 0)
    return under;
  LetScope scope;
  scope.keptSorts = &sorts;
  scope.frame = ++lastFrame;
  scope.keptFrame = true;
  scope.length = under.length + added;
  scope.depth = under.depth + added;
  return scope;
}

LetScope LetStack::substitutedScope(const LetScope &under,
                                    const std::vector<CountingPtr<Expression>> &values) {
  if (values.empty())
    return under;
  // A removed let adds no binder to the output: its entries are written at
  // its own depth.
  LetScope scope;
  scope.values = &values;
  scope.frame = ++lastFrame;
  scope.length = under.length + static_cast<std::int32_t>(values.size());
  scope.depth = under.depth;
  return scope;
}

void LetStack::write(const LetScope &scope) {
  const auto length = static_cast<std::size_t>(scope.length - aroundCount);
  if (slots.size() < length) {
    slots.resize(length);
    owners.resize(length);
  }
  if (scope.keptFrame) {
    const std::vector<CountingPtr<Sort>> &sorts = *scope.keptSorts;
    const std::size_t base = length - sorts.size();
    const auto count = static_cast<std::int32_t>(sorts.size());
    for (std::int32_t j = 0; j < count; ++j) {
      LetBinding &entry = slots[base + static_cast<std::size_t>(j)];
      entry = LetBinding();
      entry.selfSort = sorts[static_cast<std::size_t>(j)].get();
      entry.selfIndex = count - 1 - j;
      entry.depth = scope.depth;
    }
  } else {
    const std::vector<CountingPtr<Expression>> &values = *scope.values;
    const std::size_t base = length - values.size();
    for (std::size_t j = 0; j < values.size(); ++j) {
      LetBinding &entry = slots[base + j];
      entry = LetBinding();
      entry.value = values[j];
      // Variable has no subclasses: its exact class is the cheap test.
      const Expression *value = values[j].get();
      if (value && typeid(*value) == typeid(Variable))
        entry.valueVariable = static_cast<const Variable *>(value);
      entry.depth = scope.depth;
    }
  }
  owners[length - 1] = scope.frame;
}

} // namespace Substitutions
