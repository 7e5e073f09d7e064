#pragma once

#include "resolver/IdentityKey.h"

#include <cstddef>
#include <forward_list>
#include <utility>
#include <vector>

namespace Resolver {

// A family's earlier answers by the identity key of the question. The keys
// sit in one flat open-addressed array next to a pointer to their answer,
// so a lookup reads a line or two of that array instead of walking to a
// separately allocated node. Answers are kept in a list and never move; an
// empty table allocates nothing, since every theory has dozens of families
// and most of them are never asked.
template <std::size_t N, class Answer> class AnswerTable {
public:
  // Null when key has no answer yet. The answer found last is checked
  // first: a family tends to be asked about the same sorts many times in a
  // row.
  const Answer *find(const IdentityKey<N> &key) const {
    if (last && key == lastKey)
      return last;
    if (slots.empty())
      return nullptr;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(key, mask);; i = (i + 1) & mask) {
      const Slot &slot = slots[i];
      if (!slot.answer || slot.key == key) {
        if (slot.answer) {
          lastKey = key;
          last = slot.answer;
        }
        return slot.answer;
      }
    }
  }

  // key must have no answer yet.
  const Answer *insert(const IdentityKey<N> &key, Answer answer) {
    // At most half full, so that probe sequences stay short.
    if (2 * (count + 1) > slots.size())
      grow();
    const Answer *kept = &answers.emplace_front(std::move(answer));
    ++count;
    place(key, kept);
    lastKey = key;
    last = kept;
    return kept;
  }

private:
  struct Slot {
    IdentityKey<N> key{};
    const Answer *answer = nullptr; // null for a free slot
  };

  static std::size_t home(const IdentityKey<N> &key, std::size_t mask) {
    std::size_t hash = IdentityKeyHash<N>()(key);
    return (hash ^ (hash >> 29)) & mask;
  }

  void place(const IdentityKey<N> &key, const Answer *answer) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = home(key, mask);
    while (slots[i].answer)
      i = (i + 1) & mask;
    slots[i] = Slot{key, answer};
  }

  void grow() {
    std::vector<Slot> old = std::move(slots);
    slots.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
    for (const Slot &slot : old)
      if (slot.answer)
        place(slot.key, slot.answer);
  }

  std::vector<Slot> slots;
  std::forward_list<Answer> answers;
  std::size_t count = 0;
  mutable IdentityKey<N> lastKey{};
  mutable const Answer *last = nullptr;
};

} // namespace Resolver
