#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace Resolver {

// A few object addresses (sorts, a cast's sort) as the key of a family's
// table of earlier answers; unused places are null. Callers keep the
// objects alive while the key is in use, so an address stays its object's.
template <std::size_t N> using IdentityKey = std::array<const void *, N>;

template <std::size_t N> struct IdentityKeyHash {
  std::size_t operator()(const IdentityKey<N> &key) const {
    std::size_t hash = 0;
    for (const void *address : key)
      hash = (hash ^ std::hash<const void *>()(address)) * 0x9e3779b97f4a7c15u + (hash >> 29);
    return hash;
  }
};

} // namespace Resolver
