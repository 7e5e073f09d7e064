#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace Visitors {

// The bound variables in scope during a depth-first traversal, innermost
// last, so that the one with de Bruijn index i is found in constant time.
// Each node's argument carries how many are in scope at it (its depth); a
// binder's pre-visit enters its variables, its post-visit leaves them.
//
// A let's variables are in scope in its body only, and its bindings are
// visited first, in the outer scope; they may hold binders of their own (a
// quantifier, another let) that enter and leave variables above that scope.
// So a let holds its variables at its pre-visit, and the first node of its
// body, whose depth counts them, enters them (sync). The bindings finish
// before the body starts, so the held lets nest: the innermost one whose
// body has not started holds the last ones.
template <class Entry> class BoundScope {
public:
  std::size_t depth() const { return entries.size(); }
  const Entry &operator[](std::size_t index) const {
    assert(index < entries.size());
    return entries[entries.size() - 1 - index];
  }
  // The variables in scope, the outermost first.
  const std::vector<Entry> &inScope() const { return entries; }

  void enter(Entry entry) { entries.push_back(std::move(entry)); }
  // Ends the scope of the count variables entered last.
  void leave(std::size_t count) {
    assert(count <= entries.size());
    entries.erase(entries.end() - static_cast<std::ptrdiff_t>(count), entries.end());
  }

  // Holds a let's count variables, make(i) giving the i-th, until its body
  // starts.
  template <class Make> void holdLet(std::size_t count, Make &&make) {
    if (count == 0)
      return;
    heldFrom.push_back(held.size());
    for (std::size_t i = 0; i < count; ++i)
      held.push_back(make(i));
  }

  // Called at every pre-visit with the node's depth: at the first node of
  // a let's body, enters the let's variables. Answers how many it entered
  // (the last ones of inScope()).
  std::size_t sync(std::size_t nodeDepth) {
    if (entries.size() >= nodeDepth) {
      assert(entries.size() == nodeDepth);
      return 0;
    }
    assert(!heldFrom.empty());
    const std::size_t from = heldFrom.back();
    heldFrom.pop_back();
    const std::size_t count = held.size() - from;
    for (std::size_t i = from; i < held.size(); ++i)
      entries.push_back(std::move(held[i]));
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(from), held.end());
    assert(entries.size() == nodeDepth);
    return count;
  }

private:
  std::vector<Entry> entries;
  std::vector<Entry> held;
  // Where each held let's variables start in held, innermost last.
  std::vector<std::size_t> heldFrom;
};

} // namespace Visitors
