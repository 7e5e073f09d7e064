#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"

#include <string>
#include <vector>

namespace Resolver {

// What the sort table maps a name to: given the indices written after the
// name, answers with a sort constructor or refuses with
// NoSuchSymbolException.
class SortCtorFamily : public RefCounted {
public:
  using Indices = std::vector<std::string>;

  ~SortCtorFamily() override;

  virtual CountingPtr<SMTLibAbsyn::SortCtor> resolve(const Indices &indices) = 0;
};

// One constructor, reached only without indices.
class SimpleSortCtorFamily : public SortCtorFamily {
public:
  explicit SimpleSortCtorFamily(CountingPtr<SMTLibAbsyn::SortCtor> ctor);
  ~SimpleSortCtorFamily() override;

  CountingPtr<SMTLibAbsyn::SortCtor> resolve(const Indices &indices) override;

  const CountingPtr<SMTLibAbsyn::SortCtor> ctor;
};

} // namespace Resolver
