#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace SMTBackend {

// A few answers about sort objects, each in the slot its address picks,
// checked before any table: the back end asks about a node's sort at every
// node, and a benchmark has few distinct sort objects. An entry is only a
// hint; its owner checks that it is for the sort asked about. Variants
// gives each sort that many neighbouring slots, for answers that depend on
// one more small value.
template <class Entry, std::size_t Variants = 1> class RecentSorts {
public:
  Entry &slotFor(const void *sort, std::size_t variant = 0) {
    const std::size_t bits = reinterpret_cast<std::uintptr_t>(sort) >> 4;
    return entries[(bits * Variants + variant) % entries.size()];
  }
  void clear() { entries.fill(Entry{}); }

private:
  std::array<Entry, 64> entries{};
};

} // namespace SMTBackend
