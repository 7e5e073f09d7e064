#include "theories/PolyFunctionFamily.h"

#include "resolver/TranslationException.h"
#include "theories/ParentMonoFunction.h"

namespace Theories {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;
using SortUnification::SortSubstitution;
using SortUnification::SortVariableSet;

namespace {

SortVariableSet variablesOf(const CountingPtr<Sort> &resultSort,
                            const std::vector<CountingPtr<Sort>> &argSorts) {
  SortVariableSet variables = SortUnification::freeVariables(resultSort);
  for (const auto &sort : argSorts) {
    SortVariableSet more = SortUnification::freeVariables(sort);
    variables.insert(more.begin(), more.end());
  }
  return variables;
}

} // namespace

PolyFunctionFamily::PolyFunctionFamily(SMTLibAbsyn::IndexedIdentifier name,
                                       CountingPtr<Sort> resultSort, Sorts argSorts)
    : sortVariables(variablesOf(resultSort, argSorts)), resultSort(std::move(resultSort)),
      argSorts(std::move(argSorts)), name(std::move(name)) {}

PolyFunctionFamily::~PolyFunctionFamily() = default;

bool PolyFunctionFamily::SubstitutionLess::operator()(const SortSubstitution &a,
                                                      const SortSubstitution &b) const {
  auto left = a.begin();
  auto right = b.begin();
  for (; left != a.end() && right != b.end(); ++left, ++right) {
    if (left->first.get() != right->first.get())
      return std::less<const void *>()(left->first.get(), right->first.get());
    if (left->second.get() != right->second.get())
      return std::less<const void *>()(left->second.get(), right->second.get());
  }
  return left == a.end() && right != b.end();
}

CountingPtr<MonoFunction> PolyFunctionFamily::resolve(const Indices &indices,
                                                      const CountingPtr<Sort> &expectedSort,
                                                      const Sorts &actualSorts) {
  if (indices != name.indices || actualSorts.size() != argSorts.size())
    throw Resolver::NoSuchSymbolException("");
  if (actualSorts.size() >= std::tuple_size_v<AnswerKey>) {
    if (CountingPtr<MonoFunction> instance = unify(expectedSort, actualSorts))
      return instance;
    throw Resolver::NoSuchSymbolException("");
  }
  AnswerKey key{};
  key[0] = expectedSort.get();
  for (std::size_t i = 0; i < actualSorts.size(); ++i)
    key[i + 1] = actualSorts[i].get();
  const Answer *known = answers.find(key);
  if (!known) {
    CountingPtr<MonoFunction> instance = unify(expectedSort, actualSorts);
    Sorts kept(actualSorts);
    kept.push_back(expectedSort);
    known = answers.insert(key, Answer{std::move(kept), std::move(instance)});
  }
  if (!known->instance)
    throw Resolver::NoSuchSymbolException("");
  return known->instance;
}

CountingPtr<MonoFunction> PolyFunctionFamily::unify(const CountingPtr<Sort> &expectedSort,
                                                    const Sorts &actualSorts) {
  SortSubstitution substitution;
  for (std::size_t i = 0; i < argSorts.size(); ++i)
    if (!SortUnification::unify(argSorts[i], actualSorts[i], substitution))
      return nullptr;
  if (expectedSort && !SortUnification::unify(resultSort, expectedSort, substitution))
    return nullptr;

  for (const auto &variable : sortVariables)
    if (!substitution.count(variable))
      throw Resolver::AmbiguityException("Reference to function " + name.toString() +
                                         " is ambiguous.\n"
                                         "Possibly you have forgotten a cast (as ...).");

  auto found = madeInstances.find(substitution);
  if (found != madeInstances.end())
    return found->second;

  CountingPtr<Sort> instanceResult =
      expectedSort ? expectedSort : SortUnification::applySubstitution(resultSort, substitution);
  CountingPtr<MonoFunction> instance(
      new ParentMonoFunction(name, actualSorts, instanceResult, CountingPtr<FunctionFamily>(this)));
  madeInstances.emplace(std::move(substitution), instance);
  return instance;
}

CountingPtr<MonoFunction> PolyFunctionFamily::resolve(const Indices &indices,
                                                      const Sorts &actualSorts) {
  return resolve(indices, CountingPtr<Sort>(), actualSorts);
}

} // namespace Theories
