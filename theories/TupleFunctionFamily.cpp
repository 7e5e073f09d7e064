#include "theories/TupleFunctionFamily.h"

#include "resolver/TranslationException.h"
#include "theories/ParentMonoFunction.h"

namespace Theories {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;

namespace {

[[noreturn]] void refuse() {
  throw Resolver::NoSuchSymbolException("");
}

} // namespace

TupleFunctionFamily::TupleFunctionFamily(CountingPtr<TupleSortCtor> tupleSorts)
    : tupleSorts(std::move(tupleSorts)) {}

TupleFunctionFamily::~TupleFunctionFamily() = default;

CountingPtr<MonoFunction> TupleFunctionFamily::resolve(const Indices &indices,
                                                       const CountingPtr<Sort> &expectedSort,
                                                       const Sorts &argSorts) {
  CountingPtr<MonoFunction> instance = resolve(indices, argSorts);
  if (!instance->resultSort->equals(expectedSort))
    refuse();
  return instance;
}

CountingPtr<MonoFunction> TupleFunctionFamily::findInstance(const Sorts &argSorts) const {
  auto found = firstBySorts.find(sortListKey(argSorts));
  return found == firstBySorts.end() ? nullptr : madeInstances[found->second];
}

const CountingPtr<MonoFunction> &
TupleFunctionFamily::addInstance(CountingPtr<MonoFunction> instance) {
  // In place before its position is recorded: a failure in between leaves
  // no position pointing at nothing.
  madeInstances.push_back(std::move(instance));
  firstBySorts.try_emplace(sortListKey(madeInstances.back()->argSorts), madeInstances.size() - 1);
  return madeInstances.back();
}

TupleCtor::TupleCtor(CountingPtr<TupleSortCtor> tupleSorts)
    : TupleFunctionFamily(std::move(tupleSorts)) {}

TupleCtor::~TupleCtor() = default;

CountingPtr<MonoFunction> TupleCtor::resolve(const Indices &indices, const Sorts &argSorts) {
  CountingPtr<SortCtor> ctor = tupleSorts->resolve(indices);
  if (argSorts.size() != static_cast<std::size_t>(ctor->arity))
    refuse();
  if (CountingPtr<MonoFunction> known = findInstance(argSorts))
    return known;
  return addInstance(new ParentMonoFunction(SMTLibAbsyn::IndexedIdentifier("tuple", indices),
                                            argSorts, Sort::make(ctor, argSorts),
                                            CountingPtr<FunctionFamily>(this)));
}

TupleProjection::TupleProjection(CountingPtr<TupleSortCtor> tupleSorts)
    : TupleFunctionFamily(std::move(tupleSorts)) {}

TupleProjection::~TupleProjection() = default;

CountingPtr<MonoFunction> TupleProjection::resolve(const Indices &indices, const Sorts &argSorts) {
  std::int32_t arity = 0;
  std::int32_t position = 0;
  if (indices.size() != 2 || !readIndexNumber(indices[0], arity) ||
      !readIndexNumber(indices[1], position) || arity < 1 || position < 1 || position > arity)
    refuse();
  if (argSorts.size() != 1 || !tupleSorts->isMember(argSorts[0]->ctor) ||
      argSorts[0]->ctor->arity != arity || argSorts[0]->args.size() != std::size_t(arity))
    refuse();
  std::pair<Indices, SortListKey> key{indices, sortListKey(argSorts)};
  if (auto known = positions.find(key); known != positions.end())
    return instances()[known->second];
  const CountingPtr<Sort> &tuple = argSorts[0];
  CountingPtr<MonoFunction> instance = addInstance(new ParentMonoFunction(
      SMTLibAbsyn::IndexedIdentifier("project", indices), argSorts,
      tuple->args[static_cast<std::size_t>(position - 1)], CountingPtr<FunctionFamily>(this)));
  positions.emplace(std::move(key), instances().size() - 1);
  return instance;
}

TupleProduct::TupleProduct(CountingPtr<TupleSortCtor> tupleSorts, CountingPtr<SortCtor> setCtor)
    : TupleFunctionFamily(std::move(tupleSorts)), setCtor(std::move(setCtor)) {}

TupleProduct::~TupleProduct() = default;

CountingPtr<MonoFunction> TupleProduct::resolve(const Indices &indices, const Sorts &argSorts) {
  CountingPtr<SortCtor> ctor = tupleSorts->resolve(indices);
  if (argSorts.size() != static_cast<std::size_t>(ctor->arity))
    refuse();
  if (CountingPtr<MonoFunction> known = findInstance(argSorts))
    return known;
  Sorts elementSorts;
  for (const auto &sort : argSorts) {
    if (sort->ctor != setCtor)
      refuse();
    elementSorts.push_back(sort->args[0]);
  }
  CountingPtr<Sort> tuple = Sort::make(ctor, std::move(elementSorts));
  return addInstance(new ParentMonoFunction(SMTLibAbsyn::IndexedIdentifier("product", indices),
                                            argSorts, Sort::make(setCtor, tuple),
                                            CountingPtr<FunctionFamily>(this)));
}

} // namespace Theories
