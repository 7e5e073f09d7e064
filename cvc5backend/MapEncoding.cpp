#include "cvc5backend/MapEncoding.h"

#include <algorithm>
#include <iterator>

namespace Cvc5Backend {

using Space = SymbolTable::Space;

namespace {

// In the order of MapEncoding::Function.
constexpr const char *kBases[] = {"emptyMap_", "apply_",    "overwrite_", "domain_", "range_",
                                  "restrict_", "subtract_", "witness_",   "keyOf_"};
static_assert(std::size(kBases) == MapEncoding::kFunctions);

} // namespace

MapEncoding::MapSort &MapEncoding::entry(const SortFacts &map) {
  if (map.encodingEntry >= 0)
    return mapSorts[static_cast<std::size_t>(map.encodingEntry)];
  MapSort made{&map, {}, {}};
  for (int i = 0; i < kFunctions; ++i)
    made.symbols[i] = symbols.freshSymbol(Space::Functions, kBases[i] + map.ident);
  map.encodingEntry = static_cast<std::int32_t>(mapSorts.size());
  mapSorts.push_back(std::move(made));
  return mapSorts.back();
}

const std::string &MapEncoding::symbol(Function which, const SortFacts &map) {
  return entry(map).symbols[static_cast<int>(which)];
}

void MapEncoding::writeDeclarations(OutputBuffer &out) {
  for (const SortFacts *map : sorts.mapSorts())
    entry(*map);
  for (const MapSort &entry : mapSorts) {
    const SortFacts &map = *entry.map;
    const std::string &key = sorts.text(map.sort->args.front());
    const std::string &value = sorts.text(map.sort->args.back());
    const std::string &keys = sorts.setFacts(sorts.facts(map.sort->args.front())).text;
    const std::string &values = sorts.setFacts(sorts.facts(map.sort->args.back())).text;
    const std::string &m = map.text;
    auto declare = [&](Function which, const std::string &args, const std::string &result) {
      out << "(declare-fun " << entry.symbols[static_cast<int>(which)] << " (" << args << ") "
          << result << ")\n";
    };
    declare(Function::EmptyMap, "", m);
    declare(Function::Apply, m + " " + key, value);
    declare(Function::Overwrite, m + " " + key + " " + value, m);
    declare(Function::Domain, m, keys);
    declare(Function::Range, m, values);
    declare(Function::Restrict, m + " " + keys, m);
    declare(Function::Subtract, m + " " + keys, m);
    declare(Function::Witness, m + " " + m, key);
    declare(Function::KeyOf, m + " " + value, key);
  }
}

void MapEncoding::record(const std::vector<Observation> &observations) {
  for (const Observation &seen : observations)
    record(seen);
}

void MapEncoding::record(const Observation &seen) {
  const Operation operation = seen.operation;
  const bool onMaps = operation == Operation::MapValue || operation == Operation::EmptyMap ||
                      operation == Operation::Apply || operation == Operation::Overwrite ||
                      operation == Operation::Range || operation == Operation::Restrict ||
                      operation == Operation::Subtract;
  if (!onMaps)
    return;
  ClosedTerms &closed = entry(*seen.sort).closed;
  if (closed.open)
    return;
  // Past the bound of groundSuffices the quantified axioms are written, and
  // no text is needed any more.
  if (closed.terms.size() > kMostTerms) {
    closed.open = true;
    return;
  }
  if (!seen.closed) {
    closed.open = true;
    return;
  }
  auto addKey = [&](std::string key) {
    if (closed.keySet.insert(key).second)
      closed.keys.push_back(std::move(key));
  };
  if (operation == Operation::MapValue) {
    std::string term = seen.text(0);
    if (closed.termSet.insert(term).second)
      closed.terms.push_back(std::move(term));
  } else if (operation == Operation::EmptyMap) {
    closed.emptyMap = true;
  } else if (operation == Operation::Apply) {
    addKey(seen.text(2));
  } else if (operation == Operation::Range) {
    std::string map = seen.text(1);
    if (closed.rangeSet.insert(map).second)
      closed.ranges.push_back({seen.text(0), std::move(map)});
  } else if (!closed.changed.insert(seen.text(0)).second) {
    // The same closed term once more: its instances are written.
  } else if (operation == Operation::Overwrite) {
    addKey(seen.text(2));
    closed.overwrites.push_back({seen.text(0), seen.text(1), seen.text(2), seen.text(3)});
  } else if (operation == Operation::Restrict) {
    closed.restricts.push_back({seen.text(0), seen.text(1), seen.text(2)});
  } else {
    closed.subtracts.push_back({seen.text(0), seen.text(1), seen.text(2)});
  }
}

bool MapEncoding::watches(const SortFacts &map) const {
  return map.encodingEntry < 0 ||
         !mapSorts[static_cast<std::size_t>(map.encodingEntry)].closed.open;
}

bool MapEncoding::fewTerms(const MapSort &map) const {
  const ClosedTerms &closed = map.closed;
  if (closed.open || closed.terms.size() > kMostTerms)
    return false;
  const std::size_t n = closed.terms.size();
  const std::size_t keys = closed.keys.size() + n * (n ? n - 1 : 0) / 2;
  const std::size_t changes =
      closed.overwrites.size() + closed.restricts.size() + closed.subtracts.size();
  if (changes * keys > kMostFrames || closed.ranges.size() * keys > kMostFrames)
    return false;
  if (closed.ranges.empty())
    return true;
  // The ranges take the keys outside those of interest apart by the sets
  // of restricts and subtracts: 2^sets regions for each class of maps.
  std::unordered_set<std::string> cuts;
  for (const auto *kept : {&closed.restricts, &closed.subtracts})
    for (const auto &change : *kept)
      cuts.insert(change[2]);
  if (cuts.size() > kMostCuts)
    return false;
  const std::size_t regions = std::size_t{1} << cuts.size();
  const std::size_t terms = n + 2 * changes + closed.ranges.size();
  return terms * terms * regions <= kMostFrames;
}

std::vector<bool> MapEncoding::groundSorts() const {
  // The catalog meets a sort's components before the sort: the map sorts
  // a map sort is inside come after it there, and are decided first.
  // (Every sort of the catalog has its entry once the declarations are
  // written.)
  std::vector<bool> ground(mapSorts.size(), false);
  const auto &met = sorts.mapSorts();
  for (std::size_t i = met.size(); i-- > 0;) {
    const SortFacts &map = *met[i];
    if (map.encodingEntry < 0)
      continue;
    const auto at = static_cast<std::size_t>(map.encodingEntry);
    if (!map.values.empty()) {
      // The tables hold for every map; the sorts inside have few maps too.
      ground[at] = true;
      continue;
    }
    bool suffices = fewTerms(mapSorts[at]);
    if (suffices && sorts.isNestedMap(map)) {
      // Maps inside a set or a list need not be values of closed terms;
      // distinct ones are then told apart only if there are enough maps.
      suffices = !options.inputQuantifiers && !map.boundedValues;
      for (std::size_t j = i + 1; j < met.size() && suffices; ++j) {
        const auto &inner = met[j]->innerMaps;
        if (std::find(inner.begin(), inner.end(), &map) != inner.end())
          suffices =
              met[j]->encodingEntry >= 0 && ground[static_cast<std::size_t>(met[j]->encodingEntry)];
      }
    }
    ground[at] = suffices;
  }
  return ground;
}

bool MapEncoding::axiomsGround() const {
  const std::vector<bool> ground = groundSorts();
  return std::find(ground.begin(), ground.end(), false) == ground.end();
}

void MapEncoding::writeAxioms(OutputBuffer &out) {
  const std::vector<bool> ground = groundSorts();
  for (std::size_t i = 0; i < mapSorts.size(); ++i) {
    if (!mapSorts[i].map->values.empty())
      writeTableAxioms(out, mapSorts[i]);
    else if (ground[i]) {
      writeGroundAxioms(out, mapSorts[i]);
      mapSorts[i].rangesByRegions = !mapSorts[i].closed.ranges.empty();
    } else
      writeQuantifiedAxioms(out, mapSorts[i]);
  }
}

bool MapEncoding::rangesByRegions() const {
  for (const MapSort &entry : mapSorts)
    if (entry.rangesByRegions)
      return true;
  return false;
}

void MapEncoding::writeGroundAxioms(OutputBuffer &out, const MapSort &entry) {
  const SortFacts &key = sorts.facts(entry.map->sort->args.front());
  const SortFacts &keys = sorts.setFacts(key);
  const ClosedTerms &closed = entry.closed;
  auto app = [&](Function which, const std::string &args) {
    return "(" + entry.symbols[static_cast<int>(which)] + " " + args + ")";
  };
  auto domain = [&](const std::string &map) { return app(Function::Domain, map); };
  auto apply = [&](const std::string &map, const std::string &at) {
    return app(Function::Apply, map + " " + at);
  };
  out << "; The maps of " << entry.map->text
      << " are closed terms: the axioms hold for each of them.\n";
  if (closed.emptyMap)
    out << "(assert (= " << domain(entry.symbols[static_cast<int>(Function::EmptyMap)]) << ' '
        << sets.empty(keys) << "))\n";
  for (const auto &[result, map, at, value] : closed.overwrites)
    out << "(assert (= " << domain(result) << ' ' << sets.insert(key, at, domain(map)) << "))\n"
        << "(assert (= " << apply(result, at) << ' ' << value << "))\n";
  for (const auto &[result, map, set] : closed.restricts)
    out << "(assert (= " << domain(result) << " (set.inter " << domain(map) << ' ' << set
        << ")))\n";
  for (const auto &[result, map, set] : closed.subtracts)
    out << "(assert (= " << domain(result) << " (set.minus " << domain(map) << ' ' << set
        << ")))\n";
  // Two maps that differ as partial functions differ in domain or at the
  // witness key; each witness is a key of interest for the frames below.
  std::vector<std::string> keysOfInterest = closed.keys;
  const auto &terms = closed.terms;
  for (std::size_t i = 0; i < terms.size(); ++i)
    for (std::size_t j = i + 1; j < terms.size(); ++j) {
      const std::string witness = app(Function::Witness, terms[i] + " " + terms[j]);
      out << "(assert (or (= " << terms[i] << ' ' << terms[j] << ") (not (= " << domain(terms[i])
          << ' ' << domain(terms[j]) << ")) (and " << sets.member(key, witness, domain(terms[i]))
          << " (not (= " << apply(terms[i], witness) << ' ' << apply(terms[j], witness)
          << ")))))\n";
      keysOfInterest.push_back(witness);
    }
  for (const std::string &at : keysOfInterest) {
    for (const auto &[result, map, changed, value] : closed.overwrites)
      out << "(assert (=> (and (not (= " << at << ' ' << changed << ")) "
          << sets.member(key, at, domain(map)) << ") (= " << apply(result, at) << ' '
          << apply(map, at) << ")))\n";
    for (const auto *kept : {&closed.restricts, &closed.subtracts})
      for (const auto &[result, map, set] : *kept)
        out << "(assert (=> " << sets.member(key, at, domain(result)) << " (= " << apply(result, at)
            << ' ' << apply(map, at) << ")))\n";
  }
  if (!closed.ranges.empty())
    writeGroundRanges(out, entry, keysOfInterest);
}

void MapEncoding::writeQuantifiedAxioms(OutputBuffer &out, const MapSort &entry) {
  const SortFacts &map = *entry.map;
  const SortFacts &key = sorts.facts(map.sort->args.front());
  const SortFacts &value = sorts.facts(map.sort->args.back());
  const SortFacts &keys = sorts.setFacts(key);
  sets.noteCard(key);
  sets.noteCard(value);
  auto fn = [&](Function which) -> const std::string & {
    return entry.symbols[static_cast<int>(which)];
  };
  auto app = [&](Function which, const std::string &args) {
    return "(" + fn(which) + " " + args + ")";
  };
  const std::string M = map.text, S = key.text, T = value.text;
  const std::string dom_m = app(Function::Domain, "?m");
  const std::string overwritten = app(Function::Overwrite, "?m ?k ?v");
  auto axiom = [&](const char *comment, const std::string &formula) {
    if (*comment)
      out << "; " << comment << '\n';
    out << "(assert " << formula << ")\n";
  };

  axiom("The empty map has an empty domain.",
        "(= " + app(Function::Domain, fn(Function::EmptyMap)) + " " + sets.empty(keys) + ")");
  axiom("overwrite adds its key to the domain and maps it to the new value.",
        "(forall ((?m " + M + ") (?k " + S + ") (?v " + T + ")) (= " +
            app(Function::Domain, overwritten) + " " + sets.insert(key, "?k", dom_m) + "))");
  axiom("", "(forall ((?m " + M + ") (?k " + S + ") (?v " + T +
                ")) (= " + app(Function::Apply, overwritten + " ?k") + " ?v))");
  axiom("overwrite keeps the value of every other key of the domain.",
        "(forall ((?m " + M + ") (?k " + S + ") (?v " + T + ") (?j " + S +
            ")) (=> (and (not (= ?j ?k)) " + sets.member(key, "?j", dom_m) +
            ") (= " + app(Function::Apply, overwritten + " ?j") + " " +
            app(Function::Apply, "?m ?j") + ")))");
  for (Function which : {Function::Restrict, Function::Subtract}) {
    const std::string changed = app(which, "?m ?s");
    const bool restrict = which == Function::Restrict;
    axiom(restrict ? "restrict keeps the keys in the set, subtract the keys outside it; both "
                     "keep the values."
                   : "",
          "(forall ((?m " + M + ") (?s " + keys.text + ")) (= " + app(Function::Domain, changed) +
              (restrict ? " (set.inter " : " (set.minus ") + dom_m + " ?s)))");
    axiom("", "(forall ((?m " + M + ") (?s " + keys.text + ") (?j " + S + ")) (=> " +
                  sets.member(key, "?j", app(Function::Domain, changed)) +
                  " (= " + app(Function::Apply, changed + " ?j") + " " +
                  app(Function::Apply, "?m ?j") + ")))");
  }
  const std::string range_m = app(Function::Range, "?m");
  axiom("The value of every key of the domain is in the range.",
        "(forall ((?m " + M + ") (?k " + S + ")) (=> " + sets.member(key, "?k", dom_m) + " " +
            sets.member(value, app(Function::Apply, "?m ?k"), range_m) + "))");
  const std::string keyOf = app(Function::KeyOf, "?m ?v");
  axiom("Every value of the range is the value of some key of the domain.",
        "(forall ((?m " + M + ") (?v " + T + ")) (=> " + sets.member(value, "?v", range_m) +
            " (and " + sets.member(key, keyOf, dom_m) +
            " (= " + app(Function::Apply, "?m " + keyOf) + " ?v))))");
  axiom("The range has at most as many elements as the domain.",
        "(forall ((?m " + M + ")) (<= (set.card " + range_m + ") (set.card " + dom_m + ")))");
  const std::string witness = app(Function::Witness, "?m ?n");
  const std::string dom_n = app(Function::Domain, "?n");
  axiom("Extensionality: maps with the same domain that differ differ at the witness key of "
        "the domain.",
        "(forall ((?m " + M + ") (?n " + M + ")) (! (or (= ?m ?n) (not (= " + dom_m + " " + dom_n +
            ")) (and " + sets.member(key, witness, dom_m) + " (not (= " +
            app(Function::Apply, "?m " + witness) + " " + app(Function::Apply, "?n " + witness) +
            ")))) :pattern (" + dom_m + " " + dom_n + ")))");
}

} // namespace Cvc5Backend
