#pragma once

#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Resolver {

// The families declared under one name, in declaration order. Nearly every
// name has exactly one, which is kept inline instead of in an allocation of
// its own.
class FamilyList {
public:
  std::size_t size() const { return first ? 1 + (more ? more->size() : 0) : 0; }
  const CountingPtr<FunctionFamily> &operator[](std::size_t position) const {
    return position == 0 ? first : (*more)[position - 1];
  }
  void push_back(const CountingPtr<FunctionFamily> &family);
  // The first family, or null; the one that is nearly always asked for.
  const FunctionFamily *front() const { return first.get(); }

private:
  CountingPtr<FunctionFamily> first;
  // Only for the few names declared more than once (by the theories).
  std::unique_ptr<std::vector<CountingPtr<FunctionFamily>>> more;
};

// The function table: name to families. A large benchmark declares a
// million names and looks one up for every application, so the table is
// open-addressed: a probe reads one word of a compact slot array, and the
// entries themselves sit in declaration order in large chunks that never
// move.
class FunctionTable {
public:
  struct Entry {
    std::size_t hash;
    std::string name;
    FamilyList families;
  };

  FunctionTable();

  // The families of name, created empty when the name is new; the flag
  // tells whether it was.
  std::pair<FamilyList *, bool> tryEmplace(std::string_view name) {
    return tryEmplace(name, hashOf(name));
  }
  // The same, given hashOf(name).
  std::pair<FamilyList *, bool> tryEmplace(std::string_view name, std::size_t hash);
  // Null when name is not declared. The second form takes hashOf(name).
  const FamilyList *find(std::string_view name) const { return find(name, hashOf(name)); }
  const FamilyList *find(std::string_view name, std::size_t hash) const;
  // Lookups of many names at once can overlap their waits for memory
  // instead of queueing them: hash every name and start loading its slot;
  // then, once the slots are in, start loading the entries they point to;
  // then the families those entries hold.
  static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>()(name); }
  void prefetchSlot(std::size_t hash) const {
    __builtin_prefetch(&slots[hash & (slots.size() - 1)]);
  }
  void prefetchEntry(std::size_t hash) const;
  void prefetchFamily(std::size_t hash) const;
  // Throws std::out_of_range when name is not declared.
  const FamilyList &at(std::string_view name) const;

  // Entries in the order their names were first declared.
  std::size_t size() const { return count; }
  const Entry &entry(std::size_t position) const {
    return chunks[position >> chunkBits][position & (chunkSize - 1)];
  }

private:
  static constexpr std::size_t chunkBits = 12;
  static constexpr std::size_t chunkSize = std::size_t(1) << chunkBits;

  // A slot holds the entry's position plus one (0 when free) in its low
  // half and the high half of the name's hash, so that most probes that
  // miss never touch an entry.
  static std::uint64_t slotFor(std::size_t position, std::size_t hash) {
    return (static_cast<std::uint64_t>(hash) >> 32 << 32) | (position + 1);
  }
  static std::size_t positionIn(std::uint64_t slot) {
    return static_cast<std::uint32_t>(slot) - std::size_t(1);
  }
  static bool tagMatches(std::uint64_t slot, std::size_t hash) {
    return (slot >> 32) == (static_cast<std::uint64_t>(hash) >> 32);
  }

  Entry &entryAt(std::size_t position) {
    return chunks[position >> chunkBits][position & (chunkSize - 1)];
  }
  // The entry a name of this hash most likely has: the one in its home
  // slot, if that slot's tag fits. Null otherwise.
  const Entry *likelyEntry(std::size_t hash) const {
    std::uint64_t held = slots[hash & (slots.size() - 1)];
    return held != 0 && tagMatches(held, hash) ? &entry(positionIn(held)) : nullptr;
  }
  // The slot of name, or the free slot where it belongs.
  std::size_t probe(std::string_view name, std::size_t hash) const;
  void grow();

  std::vector<std::vector<Entry>> chunks;
  std::size_t count = 0;
  std::vector<std::uint64_t> slots;
};

} // namespace Resolver
