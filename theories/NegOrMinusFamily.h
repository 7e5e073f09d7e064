#pragma once

#include "absyn/MonoFunction.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"

namespace Theories {

// The one declaration of "-": a single argument of sort Int is the unary
// negation; every other use (two or more arguments, or one argument of
// another sort) is the left-associative binary minus. Declaring the two
// apart would make (- x) ambiguous for an Int x.
class NegOrMinusFamily : public Resolver::FunctionFamily {
public:
  NegOrMinusFamily(CountingPtr<SMTLibAbsyn::MonoFunction> negFunction,
                   CountingPtr<Resolver::FunctionFamily> minusFamily);
  ~NegOrMinusFamily() override;

  using FunctionFamily::resolve;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                                 const Sorts &argSorts) override;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;

  const CountingPtr<SMTLibAbsyn::MonoFunction> negFunction;
  const CountingPtr<Resolver::FunctionFamily> minusFamily;

private:
  // Exactly negFunction's indices and argument sorts.
  bool isNegation(const Indices &indices, const Sorts &argSorts) const;
};

} // namespace Theories
