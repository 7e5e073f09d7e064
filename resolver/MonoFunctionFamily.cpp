#include "resolver/FunctionFamily.h"
#include "resolver/SortEquality.h"
#include "resolver/TranslationException.h"

namespace Resolver {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

namespace {

const char *const kNoSuchFunction = "No such function is declared";

} // namespace

MonoFunctionFamily::MonoFunctionFamily(CountingPtr<MonoFunction> function)
    : function(std::move(function)) {}

MonoFunctionFamily::~MonoFunctionFamily() = default;

CountingPtr<MonoFunction> MonoFunctionFamily::resolve(const Indices &indices,
                                                      const Sorts &argSorts) {
  if (indices != function->name.indices || !sortListsEqual(argSorts, function->argSorts))
    throw NoSuchSymbolException(kNoSuchFunction);
  return function;
}

CountingPtr<MonoFunction> MonoFunctionFamily::resolve(const Indices &indices,
                                                      const CountingPtr<Sort> &expectedSort,
                                                      const Sorts &argSorts) {
  CountingPtr<MonoFunction> found = resolve(indices, argSorts);
  if (!found->resultSort->equals(expectedSort))
    throw NoSuchSymbolException(kNoSuchFunction);
  return found;
}

} // namespace Resolver
