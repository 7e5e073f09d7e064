/*
 * Answers a sort name with one fixed constructor when no indices follow it, and otherwise throws
 * NoSuchSymbolException, which lookupSortCtor takes as a refusal before asking the next family.
 */
#include "resolver/SortCtorFamily.h"
#include "resolver/TranslationException.h"

namespace Resolver {

SortCtorFamily::~SortCtorFamily() = default;

SimpleSortCtorFamily::SimpleSortCtorFamily(CountingPtr<SMTLibAbsyn::SortCtor> ctor)
    : ctor(std::move(ctor)) {}

SimpleSortCtorFamily::~SimpleSortCtorFamily() = default;

CountingPtr<SMTLibAbsyn::SortCtor> SimpleSortCtorFamily::resolve(const Indices &indices) {
  if (!indices.empty())
    throw NoSuchSymbolException("No such sort is declared");
  return ctor;
}

} // namespace Resolver
