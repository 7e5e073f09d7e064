#pragma once

#include <cstddef>
#include <cstdint>

namespace SMTBackend {

// What flows down the reflection pass.
struct ReflectionVisitorArgument {
  // How many bound variables are in scope; the pass's scope stack has
  // their reflected sorts. nullptr stands for none, outside all binders.
  struct BoundSorts {
    BoundSorts() = default;
    BoundSorts(std::nullptr_t) {}
    explicit BoundSorts(std::size_t depth) : depth(static_cast<std::uint32_t>(depth)) {}
    bool operator==(const BoundSorts &) const = default;

    std::uint32_t depth = 0;
  };

  static constexpr std::int32_t term = 0;    // a formula here becomes a term
  static constexpr std::int32_t formula = 1; // a ReflectedBool term here becomes a formula
  static constexpr std::int32_t neutral = 2; // nothing is converted here

  std::int32_t context = formula;
  BoundSorts boundSorts;
};

} // namespace SMTBackend
