#pragma once

#include "absyn/FunctionApp.h"
#include "absyn/MonoFunction.h"
#include "resolver/FunctionFamily.h"
#include "theories/FunctionVisitor.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Theories {

using VisitorSlot = void (FunctionVisitor::*)(const FunctionVisitor::App &);

// An operation a theory keeps (a function, or a family whose instances it
// recognises) and the visitor slot that stands for it.
template <class Operation> struct OperationSlot {
  const Operation *operation;
  VisitorSlot slot;
};

// The operations of a theory and of the theories it includes, by identity
// only: names play no part. Filled once when the theory is made; the back
// ends classify every application in several passes, so finding its slot
// costs one or two probes of a small hash table by address.
class OperationTable {
public:
  void addFunctions(std::initializer_list<OperationSlot<SMTLibAbsyn::MonoFunction>> entries);
  void addFamilies(std::initializer_list<OperationSlot<Resolver::FunctionFamily>> entries);
  // Every entry of other whose operation this table does not have yet.
  void include(const OperationTable &other);

  // Calls the slot of app's function or, when it has none, of the family
  // that made it; false when neither is in the table.
  bool dispatch(const FunctionVisitor::App &app, FunctionVisitor &visitor) const {
    const SMTLibAbsyn::MonoFunction *function = app->function.get();
    const Entry *entry = find(function);
    if (!entry) {
      const Resolver::FunctionFamily *parent = function->parentFamily();
      entry = parent ? find(parent) : nullptr;
    }
    if (!entry)
      return false;
    (visitor.*entry->slot)(app);
    return true;
  }

private:
  // A free slot has no operation.
  struct Entry {
    const void *operation = nullptr;
    VisitorSlot slot = nullptr;
  };
  // Open addressing with linear probing; the number of slots is a power of
  // two, at most half of them used, so a miss ends at a free slot soon.
  std::vector<Entry> slots;
  std::size_t used = 0;

  static std::size_t home(const void *operation, std::size_t mask) {
    // The low bits of an address are alignment, the same for every object.
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(operation));
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 40) & mask;
  }
  const Entry *find(const void *operation) const {
    if (slots.empty())
      return nullptr;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(operation, mask);; i = (i + 1) & mask) {
      if (slots[i].operation == operation)
        return &slots[i];
      if (!slots[i].operation)
        return nullptr;
    }
  }
  // Keeps the first slot given for an operation.
  void insert(const void *operation, VisitorSlot slot);
};

} // namespace Theories
