#include "substitutions/LetFrames.h"

namespace Substitutions {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::Variable;

void LetBinding::substitute(CountingPtr<Expression> expression) {
  value = std::move(expression);
  valueVariable = dynamic_cast<const Variable *>(value.get());
}

LetFrame::~LetFrame() = default;

CountingPtr<LetFrame> makeKeptFrame(const CountingPtr<Expression> &binder,
                                    const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts,
                                    std::int32_t depth) {
  CountingPtr<LetFrame> frame = new LetFrame(sorts.size());
  frame->keptBinder = binder;
  const auto count = static_cast<std::int32_t>(sorts.size());
  for (std::int32_t j = 0; j < count; ++j) {
    LetBinding &entry = frame->entries[static_cast<std::size_t>(j)];
    entry.selfSort = sorts[static_cast<std::size_t>(j)].get();
    entry.selfIndex = count - 1 - j;
    entry.depth = depth;
  }
  return frame;
}

LetScope extendScope(const LetScope &under, CountingPtr<LetFrame> frame, std::int32_t depth) {
  const auto added = static_cast<std::int32_t>(frame->entries.size());
  // A binder without variables adds nothing, not even a frame to enter.
  if (added == 0)
    return {under.frame, under.length, depth};
  return {std::move(frame), under.length + added, depth};
}

void LetStack::write(const LetScope &scope) {
  const auto length = static_cast<std::size_t>(scope.length);
  if (slots.size() < length)
    slots.resize(length);
  std::vector<LetBinding> &entries = scope.frame->entries;
  const std::size_t base = length - entries.size();
  for (std::size_t j = 0; j < entries.size(); ++j)
    slots[base + j] = &entries[j];
  scope.frame->written = true;
}

} // namespace Substitutions
