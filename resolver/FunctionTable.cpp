#include "resolver/FunctionTable.h"

#include <functional>
#include <limits>
#include <stdexcept>

namespace Resolver {

void FamilyList::push_back(const CountingPtr<FunctionFamily> &family) {
  if (!first) {
    first = family;
    return;
  }
  if (!more)
    more = std::make_unique<std::vector<CountingPtr<FunctionFamily>>>();
  more->push_back(family);
}

FunctionTable::FunctionTable() : slots(1024, 0) {}

std::size_t FunctionTable::probe(std::string_view name, std::size_t hash) const {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    std::uint64_t held = slots[slot];
    if (held == 0)
      return slot;
    if (tagMatches(held, hash)) {
      const Entry &candidate = entry(positionIn(held));
      if (candidate.hash == hash && candidate.name == name)
        return slot;
    }
  }
}

std::pair<FamilyList *, bool> FunctionTable::tryEmplace(std::string_view name, std::size_t hash) {
  std::size_t slot = probe(name, hash);
  if (slots[slot] != 0)
    return {&entryAt(positionIn(slots[slot])).families, false};
  if (count >= std::numeric_limits<std::uint32_t>::max() - 1)
    throw std::length_error("too many function names");
  // At most half full, so that probe sequences stay short.
  if (2 * (count + 1) > slots.size()) {
    grow();
    slot = probe(name, hash);
  }
  if ((count & (chunkSize - 1)) == 0)
    chunks.emplace_back().reserve(chunkSize);
  Entry &created = chunks.back().emplace_back(Entry{hash, std::string(name), FamilyList()});
  slots[slot] = slotFor(count, hash);
  ++count;
  return {&created.families, true};
}

const FamilyList *FunctionTable::find(std::string_view name, std::size_t hash) const {
  std::uint64_t held = slots[probe(name, hash)];
  return held == 0 ? nullptr : &entry(positionIn(held)).families;
}

void FunctionTable::prefetchEntry(std::size_t hash) const {
  if (const Entry *likely = likelyEntry(hash)) {
    __builtin_prefetch(likely);
    __builtin_prefetch(reinterpret_cast<const char *>(likely) + sizeof(Entry) - 1);
  }
}

void FunctionTable::prefetchFamily(std::size_t hash) const {
  if (const Entry *likely = likelyEntry(hash))
    if (const FunctionFamily *family = likely->families.front())
      __builtin_prefetch(family);
}

const FamilyList &FunctionTable::at(std::string_view name) const {
  const FamilyList *families = find(name);
  if (!families)
    throw std::out_of_range("no function named " + std::string(name));
  return *families;
}

void FunctionTable::grow() {
  std::vector<std::uint64_t> larger(2 * slots.size(), 0);
  const std::size_t mask = larger.size() - 1;
  for (std::size_t position = 0; position < count; ++position) {
    const std::size_t hash = entry(position).hash;
    std::size_t slot = hash & mask;
    while (larger[slot] != 0)
      slot = (slot + 1) & mask;
    larger[slot] = slotFor(position, hash);
  }
  slots = std::move(larger);
}

} // namespace Resolver
