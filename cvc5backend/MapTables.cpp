#include "cvc5backend/MapEncoding.h"

namespace Cvc5Backend {

void MapEncoding::writeTableAxioms(OutputBuffer &out, const MapSort &entry) {
  const SortFacts &key = sorts.facts(entry.map->sort->args.front());
  const SortFacts &value = sorts.facts(entry.map->sort->args.back());
  const std::vector<std::string> &maps = entry.map->values;
  const std::vector<std::string> &keys = key.values;
  const std::vector<std::string> &values = value.values;
  const std::size_t base = values.size() + 1;
  auto fn = [&](Function which) -> const std::string & {
    return entry.symbols[static_cast<int>(which)];
  };
  // place[j] = base^j: the weight of key j's digit in a map's index.
  std::vector<std::size_t> place(keys.size(), 1);
  for (std::size_t j = 1; j < keys.size(); ++j)
    place[j] = place[j - 1] * base;
  auto digit = [&](std::size_t map, std::size_t j) { return map / place[j] % base; };
  // The sets of keys, by the mask of their members.
  std::vector<std::string> keySets;
  for (std::size_t mask = 0; mask < (std::size_t{1} << keys.size()); ++mask) {
    std::string set = sets.empty(sorts.setFacts(key));
    for (std::size_t j = 0; j < keys.size(); ++j)
      if (mask & (std::size_t{1} << j))
        set = sets.insert(key, keys[j], set);
    keySets.push_back(set);
  }
  out << "; The maps of " << entry.map->text
      << " are the values of the enumeration, each with its domain, values and results.\n"
      << "(assert (= " << fn(Function::EmptyMap) << ' ' << maps.front() << "))\n";
  for (std::size_t m = 0; m < maps.size(); ++m) {
    std::string domain = sets.empty(sorts.setFacts(key));
    std::string range = sets.empty(sorts.setFacts(value));
    for (std::size_t j = 0; j < keys.size(); ++j) {
      if (!digit(m, j))
        continue;
      const std::string &at = values[digit(m, j) - 1];
      domain = sets.insert(key, keys[j], domain);
      range = sets.insert(value, at, range);
      out << "(assert (= (" << fn(Function::Apply) << ' ' << maps[m] << ' ' << keys[j] << ") "
          << at << "))\n";
    }
    out << "(assert (= (" << fn(Function::Domain) << ' ' << maps[m] << ") " << domain << "))\n"
        << "(assert (= (" << fn(Function::Range) << ' ' << maps[m] << ") " << range << "))\n";
    for (std::size_t j = 0; j < keys.size(); ++j)
      for (std::size_t v = 0; v < values.size(); ++v) {
        const std::size_t result = m - digit(m, j) * place[j] + (v + 1) * place[j];
        out << "(assert (= (" << fn(Function::Overwrite) << ' ' << maps[m] << ' ' << keys[j]
            << ' ' << values[v] << ") " << maps[result] << "))\n";
      }
    for (std::size_t s = 0; s < keySets.size(); ++s) {
      std::size_t kept = m, dropped = m;
      for (std::size_t j = 0; j < keys.size(); ++j) {
        if (s & (std::size_t{1} << j))
          dropped -= digit(m, j) * place[j];
        else
          kept -= digit(m, j) * place[j];
      }
      out << "(assert (= (" << fn(Function::Restrict) << ' ' << maps[m] << ' ' << keySets[s]
          << ") " << maps[kept] << "))\n"
          << "(assert (= (" << fn(Function::Subtract) << ' ' << maps[m] << ' ' << keySets[s]
          << ") " << maps[dropped] << "))\n";
    }
  }
}

} // namespace Cvc5Backend
