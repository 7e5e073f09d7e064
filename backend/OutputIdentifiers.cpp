/*
 * Catches two different things declared under one output identifier, by keeping the first meaning
 * declared for each identifier and comparing later ones with it. The static functions build the
 * meanings, sameAs decides whether a repeated declaration is accepted, and describe supplies the
 * wording when it is not.
 */
#include "backend/OutputIdentifiers.h"

namespace SMTBackend {

bool OutputMeaning::sameAs(const OutputMeaning &other) const {
  // The input name is left out of the comparison, as it serves messages only: two function objects
  // both named f differ by their address in symbol.
  if (what != other.what || symbol != other.symbol)
    return false;
  if (!sort || !other.sort)
    return !sort && !other.sort;
  return sort->equals(*other.sort);
}

std::string OutputMeaning::describe() const {
  if (symbol)
    return "the function " + name;
  if (!sort)
    return "the " + what;
  if (what == "sort")
    return "the sort " + sort->toString();
  return "the " + what + " of " + sort->toString();
}

OutputMeaning OutputMeaning::ofSort(const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  return OutputMeaning{"sort", sort, nullptr, std::string()};
}

OutputMeaning OutputMeaning::ofOperation(std::string operation,
                                         const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  return OutputMeaning{"operation " + operation, sort, nullptr, std::string()};
}

OutputMeaning OutputMeaning::ofFunction(const void *function, std::string name) {
  return OutputMeaning{"function", nullptr, function, std::move(name)};
}

OutputMeaning OutputMeaning::ofTemplateSymbol(const std::string &identifier,
                                              const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  return OutputMeaning{"template symbol " + identifier, sort, nullptr, std::string()};
}

void OutputIdentifiers::declare(Space space, const std::string &identifier, OutputMeaning meaning) {
  auto [entry, isNew] = declared[static_cast<int>(space)].tryEmplace(identifier);
  if (isNew) {
    entry->value = std::move(meaning);
    return;
  }
  if (entry->value.sameAs(meaning))
    return;
  const std::string first = entry->value.describe();
  const std::string second = meaning.describe();
  // Two function objects named f are both described as "the function f", so the message then reads
  // "two different symbols, each the function f" rather than naming the same thing twice.
  const std::string what =
      first == second ? "two different symbols, each " + first : "both " + first + " and " + second;
  throw NameClashException("The output identifier " + identifier + " would stand for " + what +
                           "; please rename the input symbol");
}

} // namespace SMTBackend
