#include "theories/TupleSortCtor.h"

#include "resolver/TranslationException.h"

#include <cctype>
#include <limits>

namespace Theories {

using SMTLibAbsyn::SortCtor;

bool readIndexNumber(const std::string &index, std::int32_t &number) {
  std::size_t position = 0;
  bool negative = false;
  if (position < index.size() && (index[position] == '+' || index[position] == '-')) {
    negative = index[position] == '-';
    ++position;
  }
  // Accumulated as a negative number so that the most negative value fits.
  const std::int64_t limit = negative ? std::int64_t(std::numeric_limits<std::int32_t>::min())
                                      : -std::int64_t(std::numeric_limits<std::int32_t>::max());
  std::int64_t value = 0;
  for (; position < index.size() && std::isdigit(static_cast<unsigned char>(index[position]));
       ++position) {
    value = value * 10 - (index[position] - '0');
    if (value < limit)
      return false;
  }
  number = static_cast<std::int32_t>(negative ? value : -value);
  return true;
}

TupleSortCtor::TupleSortCtor() = default;

TupleSortCtor::~TupleSortCtor() = default;

CountingPtr<SortCtor> TupleSortCtor::resolve(const Indices &indices) {
  std::int32_t arity = 0;
  if (indices.size() != 1 || !readIndexNumber(indices[0], arity) || arity < 1)
    throw Resolver::NoSuchSymbolException("");
  auto found = ctorsByArity.find(arity);
  if (found != ctorsByArity.end())
    return found->second;
  CountingPtr<SortCtor> ctor(new SortCtor(SMTLibAbsyn::IndexedIdentifier("Tuple", indices), arity));
  ctorsByArity.emplace(arity, ctor);
  return ctor;
}

bool TupleSortCtor::isMember(const CountingPtr<SortCtor> &ctor) const {
  auto found = ctorsByArity.find(ctor->arity);
  return found != ctorsByArity.end() && found->second == ctor;
}

} // namespace Theories
