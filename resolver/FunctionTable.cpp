#include "resolver/FunctionTable.h"

#include <stdexcept>

namespace Resolver {

void FamilyList::append(const CountingPtr<FunctionFamily> &family) {
  if (!first) {
    first = family;
    return;
  }
  if (!more)
    more = std::make_unique<std::vector<CountingPtr<FunctionFamily>>>();
  more->push_back(family);
}

const FamilyList &FunctionTable::at(std::string_view name) const {
  const FamilyList *families = find(name);
  if (!families)
    throw std::out_of_range("no function named " + std::string(name));
  return *families;
}

} // namespace Resolver
