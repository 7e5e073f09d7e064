#pragma once

#include "absyn/IndexedIdentifier.h"
#include "driver/RefCounted.h"

#include <cstdint>

namespace SMTLibAbsyn {

// A sort constructor. Constructors are compared by identity: two with the
// same name are still different constructors.
class SortCtor : public RefCounted {
public:
  SortCtor(IndexedIdentifier name, std::int32_t arity) : name(std::move(name)), arity(arity) {}
  ~SortCtor() override;

  const IndexedIdentifier name;
  const std::int32_t arity;
};

} // namespace SMTLibAbsyn
