#pragma once

#include <cstdint>

namespace SMTBackend {

// What flows down the reflection pass.
struct ReflectionVisitorArgument {
  static constexpr std::int32_t term = 0;    // a formula here becomes a term
  static constexpr std::int32_t formula = 1; // a ReflectedBool term here becomes a formula
  static constexpr std::int32_t neutral = 2; // nothing is converted here

  std::int32_t context = formula;
  // How many bound variables are in scope; the pass's scope stack has
  // their reflected sorts.
  std::uint32_t depth = 0;
};

} // namespace SMTBackend
