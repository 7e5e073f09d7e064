#include "cvc5backend/MapEncoding.h"

#include <unordered_map>

namespace Cvc5Backend {

using Space = SymbolTable::Space;

void MapEncoding::writeGroundRanges(OutputBuffer &out, const MapSort &entry,
                                    const std::vector<std::string> &keysOfInterest) {
  const SortFacts &key = sorts.facts(entry.map->sort->args.front());
  const SortFacts &value = sorts.facts(entry.map->sort->args.back());
  const SortFacts &keySets = sorts.setFacts(key);
  const SortFacts &values = sorts.setFacts(value);
  const ClosedTerms &closed = entry.closed;
  sets.noteCard(key);
  sets.noteCard(value);
  auto app = [&](Function which, const std::string &args) {
    return "(" + entry.symbols[static_cast<int>(which)] + " " + args + ")";
  };
  // Every closed map, and for each the map it is made from by overwrite,
  // restrict or subtract: the maps form trees, each map sharing its values
  // outside the keys of interest with its parent.
  std::vector<std::string> terms = closed.terms;
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < terms.size(); ++i)
    index.emplace(terms[i], i);
  auto termOf = [&](const std::string &map) {
    auto [at, added] = index.emplace(map, terms.size());
    if (added)
      terms.push_back(map);
    return at->second;
  };
  // The sets that cut the keys apart, and per map: its parent, and the
  // cuts its keys lie inside (inside) or outside (outside) of its root's.
  std::vector<std::string> cuts;
  std::unordered_map<std::string, std::size_t> cutIndex;
  struct Link {
    std::size_t parent = 0;
    std::size_t inside = 0, outside = 0;
  };
  for (const auto &[result, map, changed, v] : closed.overwrites) {
    termOf(result);
    termOf(map);
  }
  for (const auto *kept : {&closed.restricts, &closed.subtracts})
    for (const auto &[result, map, set] : *kept) {
      termOf(result);
      termOf(map);
    }
  for (const auto &[range, map] : closed.ranges)
    termOf(map);
  // A map made from no other is its own parent.
  std::vector<Link> links(terms.size());
  for (std::size_t i = 0; i < links.size(); ++i)
    links[i].parent = i;
  for (const auto &[result, map, changed, v] : closed.overwrites)
    links[index.at(result)].parent = index.at(map);
  for (const auto *kept : {&closed.restricts, &closed.subtracts})
    for (const auto &[result, map, set] : *kept) {
      Link &made = links[index.at(result)];
      made.parent = index.at(map);
      auto [at, added] = cutIndex.emplace(set, cuts.size());
      if (added)
        cuts.push_back(set);
      (kept == &closed.restricts ? made.inside : made.outside) |= std::size_t{1} << at->second;
    }
  // Each map's root, and the cuts on the way there.
  std::vector<std::size_t> root(terms.size()), inside(terms.size()), outside(terms.size());
  for (std::size_t i = 0; i < terms.size(); ++i) {
    std::size_t at = i, steps = 0;
    // A text is the result of one operation only, so the links form
    // trees; the bound on the steps only guards the loop.
    while (links[at].parent != at && steps++ <= terms.size()) {
      inside[i] |= links[at].inside;
      outside[i] |= links[at].outside;
      at = links[at].parent;
    }
    root[i] = at;
  }
  const std::size_t regions = std::size_t{1} << cuts.size();
  auto holds = [&](std::size_t map, std::size_t region) {
    return (region & inside[map]) == inside[map] && (region & outside[map]) == 0;
  };

  std::string interest = sets.empty(keySets);
  for (const std::string &at : keysOfInterest)
    interest = sets.insert(key, at, interest);
  out << "; range: the values at the keys of interest, and the values of the map's tree at "
         "the other keys, by region of the cuts.\n";
  // others[root * regions + region]: the values of the tree there.
  std::vector<std::string> others(terms.size() * regions);
  for (std::size_t r = 0; r < terms.size(); ++r) {
    if (root[r] != r)
      continue;
    for (std::size_t region = 0; region < regions; ++region) {
      std::string keys = "(set.minus " + app(Function::Domain, terms[r]) + " " + interest + ")";
      for (std::size_t c = 0; c < cuts.size(); ++c)
        keys = std::string(region & (std::size_t{1} << c) ? "(set.inter " : "(set.minus ") +
               keys + " " + cuts[c] + ")";
      std::string &set = others[r * regions + region];
      set = symbols.freshSymbol(Space::Functions, "otherValues_" + entry.map->ident);
      out << "(declare-fun " << set << " () " << values.text << ")\n"
          << "(assert (<= (set.card " << set << ") (set.card " << keys << ")))\n"
          << "(assert (= (= " << set << ' ' << sets.empty(values) << ") (= " << keys << ' '
          << sets.empty(keySets) << ")))\n";
    }
  }
  // Equal maps of two trees have the same values at the same keys.
  for (std::size_t i = 0; i < terms.size(); ++i)
    for (std::size_t j = i + 1; j < terms.size(); ++j) {
      if (root[i] == root[j])
        continue;
      std::string same;
      for (std::size_t region = 0; region < regions; ++region)
        if (holds(i, region) && holds(j, region))
          same += " (= " + others[root[i] * regions + region] + " " +
                  others[root[j] * regions + region] + ")";
      if (!same.empty())
        out << "(assert (=> (= " << terms[i] << ' ' << terms[j] << ") (and" << same << ")))\n";
    }
  for (const auto &[range, map] : closed.ranges) {
    const std::size_t t = index.at(map);
    std::string set = sets.empty(values);
    for (std::size_t region = 0; region < regions; ++region)
      if (holds(t, region))
        set = "(set.union " + others[root[t] * regions + region] + " " + set + ")";
    for (const std::string &at : keysOfInterest)
      set = "(set.union (ite " + sets.member(key, at, app(Function::Domain, map)) + " " +
            sets.insert(value, app(Function::Apply, map + " " + at), sets.empty(values)) + " " +
            sets.empty(values) + ") " + set + ")";
    out << "(assert (= " << range << ' ' << set << "))\n";
  }
}

} // namespace Cvc5Backend
