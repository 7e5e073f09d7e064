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
  auto [position, isNew] = positions.try_emplace(sortListKey(argSorts), madeInstances.size());
  if (!isNew)
    return madeInstances[position->second];
  CountingPtr<MonoFunction> instance(new ParentMonoFunction(
      "distinct", argSorts, SMTLibAbsyn::boolSort, CountingPtr<FunctionFamily>(this)));
  madeInstances.push_back(instance);
  return instance;
}

} // namespace Theories
