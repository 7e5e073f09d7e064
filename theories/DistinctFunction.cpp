#include "theories/DistinctFunction.h"

#include "resolver/SortEquality.h"
#include "resolver/TranslationException.h"
#include "theories/ParentMonoFunction.h"

namespace Theories {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

DistinctFunction::DistinctFunction() = default;

DistinctFunction::~DistinctFunction() = default;

CountingPtr<MonoFunction> DistinctFunction::resolve(const Indices &indices,
                                                    const CountingPtr<Sort> &expectedSort,
                                                    const Sorts &argSorts) {
  CountingPtr<MonoFunction> instance = resolve(indices, argSorts);
  if (!instance->resultSort->equals(expectedSort))
    throw Resolver::NoSuchSymbolException("");
  return instance;
}

CountingPtr<MonoFunction> DistinctFunction::resolve(const Indices &indices, const Sorts &argSorts) {
  if (!indices.empty() || !Resolver::allSortsEqual(argSorts))
    throw Resolver::NoSuchSymbolException("");
  SortListKey key = sortListKey(argSorts);
  if (auto known = positions.find(key); known != positions.end())
    return madeInstances[known->second];
  // The position is recorded only once the instance is in place, so that a
  // failure on the way leaves no position pointing at nothing.
  CountingPtr<MonoFunction> instance(new ParentMonoFunction(
      "distinct", argSorts, SMTLibAbsyn::boolSort, CountingPtr<FunctionFamily>(this)));
  madeInstances.push_back(instance);
  positions.emplace(std::move(key), madeInstances.size() - 1);
  return instance;
}

} // namespace Theories
