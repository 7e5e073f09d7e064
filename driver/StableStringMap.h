#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A hashed map from strings to V for the name tables of the translator and
// the output, which get one entry per name of the benchmark and are asked
// at every declaration and application.
// Open addressing over a power-of-two array of small slots, each holding
// part of its entry's hash and the entry's number: a lookup usually reads
// one slot and, on a hit, one entry, and finding the slot needs no
// division. Entries are never removed and never move, so references to
// them stay valid while the map lives; they are made one after the other
// in large blocks, so that names met together stay close in memory.
template <class V> class StableStringMap {
public:
  struct Entry {
    const std::string key;
    V value;
  };

  StableStringMap() = default;
  StableStringMap(const StableStringMap &) = delete;
  StableStringMap &operator=(const StableStringMap &) = delete;
  ~StableStringMap() {
    for (std::uint32_t i = 0; i < count; ++i)
      entry(i).~Entry();
  }

  static std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>()(key); }

  // The entry of key, made with a default value when there was none; the
  // flag tells whether it was made. The second form takes hashOf(key).
  std::pair<Entry *, bool> tryEmplace(std::string_view key) { return tryEmplace(key, hashOf(key)); }
  std::pair<Entry *, bool> tryEmplace(std::string_view key, std::size_t hash) {
    if (Slot *slot = findSlot(key, hash); slot && slot->number != 0)
      return {&entry(slot->number - 1), false};
    if (count == UINT32_MAX)
      throw std::length_error("too many names");
    if ((std::size_t(count) + 1) * 4 > slots.size() * 3)
      rehash(slots.empty() ? kSmallest : slots.size() * 2);
    Slot *slot = findSlot(key, hash);
    if (count % kBlock == 0)
      blocks.emplace_back(new Storage[kBlock]);
    Entry *made = new (&blocks.back()[count % kBlock]) Entry{std::string(key), V()};
    ++count;
    *slot = {tagOf(hash), count};
    return {made, true};
  }

  // Null when key has no entry. The second form takes hashOf(key).
  Entry *find(std::string_view key) const { return find(key, hashOf(key)); }
  Entry *find(std::string_view key, std::size_t hash) const {
    const Slot *slot = const_cast<StableStringMap *>(this)->findSlot(key, hash);
    return slot && slot->number != 0 ? &const_cast<StableStringMap *>(this)->entry(slot->number - 1)
                                     : nullptr;
  }
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // Lookups of many keys at once can overlap their waits for memory instead
  // of queueing them: start loading the slot where each key's search
  // starts.
  void prefetch(std::string_view key) const {
    if (!slots.empty())
      __builtin_prefetch(&slots[hashOf(key) & (slots.size() - 1)]);
  }

  // Entries in the order they were made.
  std::size_t size() const { return count; }
  const Entry &entryAt(std::size_t position) const {
    return const_cast<StableStringMap *>(this)->entry(static_cast<std::uint32_t>(position));
  }

  // Room for needed entries in all, so that a large block of declarations
  // does not rebuild the array again and again.
  void reserve(std::size_t needed) {
    std::size_t capacity = slots.empty() ? kSmallest : slots.size();
    while (needed * 4 > capacity * 3)
      capacity *= 2;
    if (capacity > slots.size())
      rehash(capacity);
  }

private:
  struct Slot {
    std::uint32_t tag = 0;    // the hash's high half
    std::uint32_t number = 0; // 1 + the entry's place; 0: empty
  };
  struct Storage {
    alignas(Entry) unsigned char bytes[sizeof(Entry)];
  };
  static constexpr std::size_t kSmallest = 16;
  static constexpr std::uint32_t kBlock = 4096;

  static std::uint32_t tagOf(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
  }
  Entry &entry(std::uint32_t i) {
    return *std::launder(reinterpret_cast<Entry *>(&blocks[i / kBlock][i % kBlock]));
  }

  // The slot holding key, or the empty slot where it would go; null only
  // while there are no slots.
  Slot *findSlot(std::string_view key, std::size_t hash) {
    if (slots.empty())
      return nullptr;
    const std::size_t mask = slots.size() - 1;
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot &slot = slots[at];
      if (slot.number == 0 || (slot.tag == tag && entry(slot.number - 1).key == key))
        return &slot;
    }
  }

  void rehash(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots);
    const std::size_t mask = capacity - 1;
    for (const Slot &slot : old) {
      if (slot.number == 0)
        continue;
      // The low bits of the hash are not kept: take them from the key.
      std::size_t at = hashOf(entry(slot.number - 1).key) & mask;
      while (slots[at].number != 0)
        at = (at + 1) & mask;
      slots[at] = slot;
    }
  }

  std::vector<Slot> slots; // empty, or a power of two at most three quarters full
  std::uint32_t count = 0;
  std::vector<std::unique_ptr<Storage[]>> blocks; // kBlock entries each
};
