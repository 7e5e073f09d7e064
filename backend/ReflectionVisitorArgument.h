#pragma once

#include "absyn/Sort.h"
#include "driver/SinglyLinkedList.h"

#include <cstdint>

namespace SMTBackend {

// What flows down the reflection pass.
struct ReflectionVisitorArgument {
  using BoundSorts = CountingPtr<SinglyLinkedList<CountingPtr<SMTLibAbsyn::Sort>>>;

  static constexpr std::int32_t term = 0;    // a formula here becomes a term
  static constexpr std::int32_t formula = 1; // a ReflectedBool term here becomes a formula
  static constexpr std::int32_t neutral = 2; // nothing is converted here

  std::int32_t context = formula;
  // The reflected sorts of the enclosing bound variables, innermost first:
  // entry i belongs to the variable with index i.
  BoundSorts boundSorts;
};

} // namespace SMTBackend
