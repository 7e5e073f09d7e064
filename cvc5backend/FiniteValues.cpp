#include "cvc5backend/FiniteValues.h"

#include "cvc5backend/SortCatalog.h"

namespace Cvc5Backend {

std::vector<std::string> finiteValues(const SortFacts &facts,
                                      const std::vector<const SortFacts *> &args,
                                      bool relationalSets) {
  if (facts.kind == SortKind::Bool)
    return {"false", "true"};
  for (const SortFacts *arg : args)
    if (arg->values.empty())
      return {};
  if (facts.kind == SortKind::Tuple) {
    std::size_t count = 1;
    for (const SortFacts *arg : args)
      if ((count *= arg->values.size()) > kMostValues)
        return {};
    std::vector<std::string> values;
    for (std::size_t i = 0; i < count; ++i) {
      std::string value = "(tuple";
      for (std::size_t rest = i, a = 0; a < args.size(); ++a) {
        value += " " + args[a]->values[rest % args[a]->values.size()];
        rest /= args[a]->values.size();
      }
      values.push_back(value + ")");
    }
    return values;
  }
  if (facts.kind != SortKind::Set || args.size() != 1)
    return {};
  const SortFacts &element = *args.front();
  const std::size_t members = element.values.size();
  if (members > 6 || (relationalSets && element.nestedTuple))
    return {};
  std::vector<std::string> rows;
  for (const std::string &value : element.values)
    rows.push_back(relationalSets && element.kind != SortKind::Tuple ? "(tuple " + value + ")"
                                                                     : value);
  std::vector<std::string> values;
  for (std::size_t mask = 0; mask < (std::size_t{1} << members); ++mask) {
    std::string value = "(as set.empty " + facts.text + ")";
    for (std::size_t j = 0; j < members; ++j)
      if (mask & (std::size_t{1} << j))
        value = "(set.insert " + rows[j] + " " + value + ")";
    values.push_back(value);
  }
  return values;
}

std::vector<std::string> mapValues(const SortFacts &map, const SortFacts &key,
                                   const SortFacts &value, SymbolTable &symbols) {
  if (key.values.empty() || value.values.empty())
    return {};
  std::size_t count = 1;
  for (std::size_t j = 0; j < key.values.size(); ++j)
    if ((count *= value.values.size() + 1) > kMostValues)
      return {};
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i)
    names.push_back(symbols.freshSymbol(SymbolTable::Space::Functions,
                                        map.ident + "_" + std::to_string(i)));
  return names;
}

} // namespace Cvc5Backend
