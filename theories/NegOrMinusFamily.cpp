#include "theories/NegOrMinusFamily.h"

#include "resolver/SortEquality.h"
#include "resolver/TranslationException.h"

namespace Theories {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

NegOrMinusFamily::NegOrMinusFamily(CountingPtr<MonoFunction> negFunction,
                                   CountingPtr<Resolver::FunctionFamily> minusFamily)
    : negFunction(std::move(negFunction)), minusFamily(std::move(minusFamily)) {}

NegOrMinusFamily::~NegOrMinusFamily() = default;

CountingPtr<MonoFunction> NegOrMinusFamily::resolve(const Indices &indices,
                                                    const CountingPtr<Sort> &expectedSort,
                                                    const Sorts &argSorts) {
  if (!isNegation(indices, argSorts))
    return minusFamily->resolve(indices, expectedSort, argSorts);
  if (!negFunction->resultSort->equals(expectedSort))
    throw Resolver::NoSuchSymbolException("No such function is declared");
  return negFunction;
}

CountingPtr<MonoFunction> NegOrMinusFamily::resolve(const Indices &indices, const Sorts &argSorts) {
  if (!isNegation(indices, argSorts))
    return minusFamily->resolve(indices, argSorts);
  return negFunction;
}

bool NegOrMinusFamily::isNegation(const Indices &indices, const Sorts &argSorts) const {
  return indices == negFunction->name.indices &&
         Resolver::sortListsEqual(argSorts, negFunction->argSorts);
}

} // namespace Theories
