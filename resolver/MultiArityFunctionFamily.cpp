#include "resolver/FunctionFamily.h"
#include "resolver/SortEquality.h"
#include "resolver/TranslationException.h"

#include <cstdint>

namespace Resolver {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

namespace {

// Constructor identities and argument counts in preorder: two sort lists
// have the same key exactly when they are pairwise structurally equal.
std::vector<const void *> structureKey(const FunctionFamily::Sorts &sorts) {
  std::vector<const void *> key;
  std::vector<const Sort *> pending;
  for (auto it = sorts.rbegin(); it != sorts.rend(); ++it)
    pending.push_back(it->get());
  while (!pending.empty()) {
    const Sort *sort = pending.back();
    pending.pop_back();
    key.push_back(sort->ctor.get());
    // Counts are far below any object address, so they cannot pass for one.
    key.push_back(reinterpret_cast<const void *>(static_cast<std::uintptr_t>(sort->args.size())));
    for (auto it = sort->args.rbegin(); it != sort->args.rend(); ++it)
      pending.push_back(it->get());
  }
  return key;
}

const char *const kMultiArityOpName = "multiArityOp";

} // namespace

MultiArityFunctionFamily::MultiArityFunctionFamily(CountingPtr<FunctionFamily> binaryFamily)
    : binaryFamily(std::move(binaryFamily)) {}

MultiArityFunctionFamily::MultiArityFunctionFamily(const CountingPtr<MonoFunction> &binaryFunction)
    : binaryFamily(new MonoFunctionFamily(binaryFunction)) {}

MultiArityFunctionFamily::~MultiArityFunctionFamily() = default;

CountingPtr<MonoFunction> MultiArityFunctionFamily::resolve(const Indices &indices,
                                                            const Sorts &argSorts) {
  if (!indices.empty() || argSorts.empty())
    throw NoSuchSymbolException("");
  if (argSorts.size() > std::tuple_size_v<IdentityKey<3>>)
    return resolveByStructure(argSorts);
  IdentityKey<3> key{};
  for (std::size_t i = 0; i < argSorts.size(); ++i)
    key[i] = argSorts[i].get();
  const Answer *known = answers.find(key);
  if (!known) {
    Answer answer{argSorts, nullptr, std::string()};
    try {
      answer.expansion = resolveByStructure(argSorts);
    } catch (const NoSuchSymbolException &refusal) {
      answer.refusal = refusal.what();
    }
    known = answers.insert(key, std::move(answer));
  }
  if (!known->expansion)
    throw NoSuchSymbolException(known->refusal);
  return known->expansion;
}

CountingPtr<MonoFunction> MultiArityFunctionFamily::resolveByStructure(const Sorts &argSorts) {
  std::vector<const void *> key = structureKey(argSorts);
  auto found = expansionIndex.find(key);
  if (found != expansionIndex.end())
    return madeExpansions[found->second];
  CountingPtr<MonoFunction> expansion = makeExpansion(argSorts);
  expansionIndex.emplace(std::move(key), madeExpansions.size());
  madeExpansions.push_back(expansion);
  return expansion;
}

CountingPtr<MonoFunction> MultiArityFunctionFamily::resolve(const Indices &indices,
                                                            const CountingPtr<Sort> &expectedSort,
                                                            const Sorts &argSorts) {
  CountingPtr<MonoFunction> found = resolve(indices, argSorts);
  if (!found->resultSort->equals(expectedSort))
    throw NoSuchSymbolException("");
  return found;
}

LeftAssocFunctionFamily::LeftAssocFunctionFamily(CountingPtr<FunctionFamily> binaryFamily)
    : MultiArityFunctionFamily(std::move(binaryFamily)) {}

LeftAssocFunctionFamily::LeftAssocFunctionFamily(const CountingPtr<MonoFunction> &binaryFunction)
    : MultiArityFunctionFamily(binaryFunction) {}

LeftAssocFunctionFamily::~LeftAssocFunctionFamily() = default;

CountingPtr<ExpandableMonoFunction> LeftAssocFunctionFamily::makeExpansion(const Sorts &argSorts) {
  if (argSorts.size() == 1)
    return new LeftAssocMonoFunction(kMultiArityOpName, argSorts, argSorts[0], nullptr);
  CountingPtr<Sort> result = argSorts[0];
  CountingPtr<MonoFunction> last;
  for (std::size_t i = 1; i < argSorts.size(); ++i) {
    last = binaryFamily->resolve({result, argSorts[i]});
    result = last->resultSort;
  }
  return new LeftAssocMonoFunction(last->name, argSorts, result, binaryFamily);
}

RightAssocFunctionFamily::RightAssocFunctionFamily(CountingPtr<FunctionFamily> binaryFamily)
    : MultiArityFunctionFamily(std::move(binaryFamily)) {}

RightAssocFunctionFamily::RightAssocFunctionFamily(const CountingPtr<MonoFunction> &binaryFunction)
    : MultiArityFunctionFamily(binaryFunction) {}

RightAssocFunctionFamily::~RightAssocFunctionFamily() = default;

CountingPtr<ExpandableMonoFunction> RightAssocFunctionFamily::makeExpansion(const Sorts &argSorts) {
  if (argSorts.size() == 1)
    return new RightAssocMonoFunction(kMultiArityOpName, argSorts, argSorts[0], nullptr);
  CountingPtr<Sort> result = argSorts.back();
  CountingPtr<MonoFunction> last;
  for (std::size_t i = argSorts.size() - 1; i-- > 0;) {
    last = binaryFamily->resolve({argSorts[i], result});
    result = last->resultSort;
  }
  return new RightAssocMonoFunction(last->name, argSorts, result, binaryFamily);
}

ChainableFunctionFamily::ChainableFunctionFamily(CountingPtr<FunctionFamily> binaryFamily,
                                                 CountingPtr<MonoFunction> trueFunction,
                                                 CountingPtr<MonoFunction> andFunction)
    : MultiArityFunctionFamily(std::move(binaryFamily)), trueFunction(std::move(trueFunction)),
      andFunction(std::move(andFunction)) {}

ChainableFunctionFamily::ChainableFunctionFamily(const CountingPtr<MonoFunction> &binaryFunction,
                                                 CountingPtr<MonoFunction> trueFunction,
                                                 CountingPtr<MonoFunction> andFunction)
    : MultiArityFunctionFamily(binaryFunction), trueFunction(std::move(trueFunction)),
      andFunction(std::move(andFunction)) {}

ChainableFunctionFamily::~ChainableFunctionFamily() = default;

CountingPtr<ExpandableMonoFunction> ChainableFunctionFamily::makeExpansion(const Sorts &argSorts) {
  if (!allSortsEqual(argSorts))
    throw NoSuchSymbolException("");
  CountingPtr<MonoFunction> binary = binaryFamily->resolve({argSorts[0], argSorts[0]});
  return new ChainableMonoFunction(binary->name, argSorts, binary->resultSort, binaryFamily,
                                   trueFunction, andFunction);
}

} // namespace Resolver
