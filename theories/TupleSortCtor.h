#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "resolver/SortCtorFamily.h"

#include <cstdint>
#include <map>
#include <string>

namespace Theories {

// "Tuple" with one index, the arity: one sort constructor per arity, made
// on first request and shared by every later one, so that tuple sorts
// written in the input and built by the tuple families are one sort.
class TupleSortCtor : public Resolver::SortCtorFamily {
public:
  TupleSortCtor();
  ~TupleSortCtor() override;

  CountingPtr<SMTLibAbsyn::SortCtor> resolve(const Indices &indices) override;

  // The constructor registered for ctor's arity is ctor itself.
  bool isMember(const CountingPtr<SMTLibAbsyn::SortCtor> &ctor) const;

  std::map<std::int32_t, CountingPtr<SMTLibAbsyn::SortCtor>> ctorsByArity;
};

// The number an index stands for: the decimal digits at its start, after
// an optional sign (0 when there are none). False when the number does not
// fit 32 signed bits, so no index is ever read modulo a word size.
bool readIndexNumber(const std::string &index, std::int32_t &number);

} // namespace Theories
