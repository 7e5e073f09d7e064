#include "theories/OperationTable.h"

#include <utility>

namespace Theories {

void OperationTable::addFunctions(
    std::initializer_list<OperationSlot<SMTLibAbsyn::MonoFunction>> entries) {
  for (const auto &entry : entries)
    insert(entry.operation, entry.slot);
}

void OperationTable::addFamilies(
    std::initializer_list<OperationSlot<Resolver::FunctionFamily>> entries) {
  for (const auto &entry : entries)
    insert(entry.operation, entry.slot);
}

void OperationTable::include(const OperationTable &other) {
  for (const Entry &entry : other.slots)
    if (entry.operation)
      insert(entry.operation, entry.slot);
}

void OperationTable::insert(const void *operation, VisitorSlot slot) {
  if (find(operation))
    return;
  if (2 * (used + 1) > slots.size()) {
    std::vector<Entry> old =
        std::exchange(slots, std::vector<Entry>(slots.empty() ? 16 : 2 * slots.size()));
    used = 0;
    for (const Entry &entry : old)
      if (entry.operation)
        insert(entry.operation, entry.slot);
  }
  const std::size_t mask = slots.size() - 1;
  std::size_t i = home(operation, mask);
  while (slots[i].operation)
    i = (i + 1) & mask;
  slots[i] = {operation, slot};
  ++used;
}

} // namespace Theories
