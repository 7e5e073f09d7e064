#include "cvc5backend/MapEncoding.h"

namespace Cvc5Backend {

using Space = SymbolTable::Space;

namespace {

constexpr const char *kBases[MapEncoding::kFunctions] = {
    "emptyMap_", "apply_", "overwrite_", "domain_", "range_",
    "restrict_", "subtract_", "witness_", "keyOf_"};

} // namespace

MapEncoding::MapSort &MapEncoding::entry(const SortFacts &map) {
  auto [found, isNew] = indexOf.try_emplace(map.sort.get(), mapSorts.size());
  if (!isNew)
    return mapSorts[found->second];
  MapSort made{&map, {}};
  for (int i = 0; i < kFunctions; ++i)
    made.symbols[i] = symbols.freshSymbol(Space::Functions, kBases[i] + map.ident);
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

void MapEncoding::writeAxioms(OutputBuffer &out) {
  for (const MapSort &entry : mapSorts)
    writeQuantifiedAxioms(out, entry);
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
        "(= " + app(Function::Domain, fn(Function::EmptyMap)) + " " +
            sets.empty(keys) + ")");
  axiom("overwrite adds its key to the domain and maps it to the new value.",
        "(forall ((?m " + M + ") (?k " + S + ") (?v " + T + ")) (= " +
            app(Function::Domain, overwritten) + " " + sets.insert(key, "?k", dom_m) + "))");
  axiom("",
        "(forall ((?m " + M + ") (?k " + S + ") (?v " + T + ")) (= " +
            app(Function::Apply, overwritten + " ?k") + " ?v))");
  axiom("overwrite keeps the value of every other key of the domain.",
        "(forall ((?m " + M + ") (?k " + S + ") (?v " + T + ") (?j " + S +
            ")) (=> (and (not (= ?j ?k)) " + sets.member(key, "?j", dom_m) + ") (= " +
            app(Function::Apply, overwritten + " ?j") + " " + app(Function::Apply, "?m ?j") +
            ")))");
  for (Function which : {Function::Restrict, Function::Subtract}) {
    const std::string changed = app(which, "?m ?s");
    const bool restrict = which == Function::Restrict;
    axiom(restrict ? "restrict keeps the keys in the set, subtract the keys outside it; both "
                     "keep the values."
                   : "",
          "(forall ((?m " + M + ") (?s " + keys.text + ")) (= " + app(Function::Domain, changed) +
              (restrict ? " (set.inter " : " (set.minus ") + dom_m + " ?s)))");
    axiom("", "(forall ((?m " + M + ") (?s " + keys.text + ") (?j " + S + ")) (=> " +
                  sets.member(key, "?j", app(Function::Domain, changed)) + " (= " +
                  app(Function::Apply, changed + " ?j") + " " + app(Function::Apply, "?m ?j") +
                  ")))");
  }
  const std::string range_m = app(Function::Range, "?m");
  axiom("The value of every key of the domain is in the range.",
        "(forall ((?m " + M + ") (?k " + S + ")) (=> " + sets.member(key, "?k", dom_m) + " " +
            sets.member(value, app(Function::Apply, "?m ?k"), range_m) + "))");
  const std::string keyOf = app(Function::KeyOf, "?m ?v");
  axiom("Every value of the range is the value of some key of the domain.",
        "(forall ((?m " + M + ") (?v " + T + ")) (=> " + sets.member(value, "?v", range_m) +
            " (and " + sets.member(key, keyOf, dom_m) + " (= " +
            app(Function::Apply, "?m " + keyOf) + " ?v))))");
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
