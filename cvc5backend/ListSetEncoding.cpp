#include "cvc5backend/ListSetEncoding.h"

#include <iterator>

namespace Cvc5Backend {

using Space = SymbolTable::Space;

ListSetEncoding::ListSort &ListSetEncoding::entry(const SortFacts &list) {
  if (list.encodingEntry < 0) {
    ListSort made;
    made.list = &list;
    // In the order of Function.
    static constexpr const char *kBases[] = {"inds_", "elems_", "positionOf_"};
    static_assert(std::size(kBases) == kFunctions);
    for (std::size_t i = 0; i < kFunctions; ++i)
      made.symbols[i] = symbols.freshSymbol(Space::Functions, kBases[i] + list.ident);
    list.encodingEntry = static_cast<std::int32_t>(listSorts.size());
    listSorts.push_back(std::move(made));
  }
  return listSorts[static_cast<std::size_t>(list.encodingEntry)];
}

const std::string &ListSetEncoding::symbol(Function which, const SortFacts &list) {
  return entry(list).symbols[static_cast<int>(which)];
}

void ListSetEncoding::record(const std::vector<Observation> &observations) {
  // The closed lists written as a cons or an append, by their text.
  std::unordered_map<std::string, std::size_t> built;
  for (std::size_t i = 0; i < observations.size(); ++i) {
    const Observation &seen = observations[i];
    if ((seen.operation == Operation::Cons || seen.operation == Operation::Append) && seen.closed)
      built.emplace(seen.text(0), i);
  }
  for (const Observation &seen : observations) {
    if (seen.operation == Operation::Inds || seen.operation == Operation::Elems)
      recordApplication(seen, observations, built);
    else if (seen.operation == Operation::Nth && seen.closed)
      entry(*seen.sort).positions.emplace_back(seen.text(1), seen.text(2));
  }
}

void ListSetEncoding::recordApplication(const Observation &seen,
                                        const std::vector<Observation> &observations,
                                        const std::unordered_map<std::string, std::size_t> &built) {
  ListSort &sort = entry(*seen.sort);
  if (!seen.closed) {
    sort.open = true;
    return;
  }
  const bool inds = seen.operation == Operation::Inds;
  Applied &applied = inds ? sort.inds : sort.elems;
  if (!applied.add(seen.text(1)))
    return;
  // A list written as a cons or an append: the set by cases, and so on
  // for the lists it is made of, each once, so that the text stays in
  // proportion to the input's.
  const SortFacts &element = sorts.facts(seen.sort->sort->args.front());
  const std::string &function = sort.symbols[inds ? 0 : 1];
  auto of = [&](const std::string &l) { return "(" + function + " " + l + ")"; };
  std::vector<std::string> work{seen.text(1)};
  while (!work.empty()) {
    const std::string list = std::move(work.back());
    work.pop_back();
    const auto found = built.find(list);
    if (found == built.end())
      continue;
    const Observation &made = observations[found->second];
    std::vector<std::string> parts;
    if (made.operation == Operation::Cons || !inds)
      applied.byCases.insert(list);
    if (made.operation == Operation::Cons) {
      const std::string tail = made.text(2);
      sort.byCases.push_back(
          "(= " + of(list) + " " +
          (inds ? sets.insert(sorts.intFacts(), "(seq.len " + tail + ")", of(tail))
                : sets.insert(element, made.text(1), of(tail))) +
          ")");
      parts.push_back(tail);
    } else if (!inds) {
      sort.byCases.push_back("(= " + of(list) + " (set.union " + of(made.text(1)) + " " +
                             of(made.text(2)) + "))");
      parts = {made.text(1), made.text(2)};
    }
    for (std::string &part : parts)
      if (applied.add(part))
        work.push_back(std::move(part));
  }
}

bool ListSetEncoding::axiomsBounded() const {
  bool bounded = false;
  for (const ListSort &entry : listSorts) {
    if (entry.open)
      return false;
    for (const Applied *applied : {&entry.inds, &entry.elems})
      for (const std::string &l : applied->lists)
        bounded = bounded || !needsNoBound(entry, *applied, l);
  }
  return bounded;
}

bool ListSetEncoding::needsNoBound(const ListSort &entry, const Applied &applied,
                                   const std::string &list) const {
  // nil has its value stated; a cons or an append its value by cases.
  return applied.byCases.count(list) != 0 || list == "(as seq.empty " + entry.list->text + ")";
}

void ListSetEncoding::writeDeclarations(OutputBuffer &out) {
  for (const ListSort &entry : listSorts) {
    const SortFacts &list = *entry.list;
    const SortFacts &element = sorts.facts(list.sort->args.front());
    out << "(declare-fun " << entry.symbols[0] << " (" << list.text << ") "
        << sorts.setFacts(sorts.intFacts()).text << ")\n"
        << "(declare-fun " << entry.symbols[1] << " (" << list.text << ") "
        << sorts.setFacts(element).text << ")\n"
        << "(declare-fun " << entry.symbols[2] << " (" << list.text << " " << element.text
        << ") Int)\n";
  }
}

void ListSetEncoding::writeAxioms(OutputBuffer &out) {
  for (const ListSort &entry : listSorts) {
    sets.noteCard(sorts.facts(entry.list->sort->args.front()));
    const std::string L = entry.list->text;
    const std::string nil = "(as seq.empty " + L + ")";
    const SortFacts &element = sorts.facts(entry.list->sort->args.front());
    out << "; inds and elems of nil, and by cases on lists written as a cons or an append.\n"
        << "(assert (= (" << entry.symbols[0] << ' ' << nil << ") "
        << sets.empty(sorts.setFacts(sorts.intFacts())) << "))\n"
        << "(assert (= (" << entry.symbols[1] << ' ' << nil << ") "
        << sets.empty(sorts.setFacts(element)) << "))\n";
    for (const std::string &equation : entry.byCases)
      out << "(assert " << equation << ")\n";
    // The element at each position that nth reads, where the list has it.
    for (const auto &[at, list] : entry.positions)
      if (entry.elems.seen.count(list))
        out << "(assert (=> (and (<= 0 " << at << ") (< " << at << " (seq.len " << list << "))) "
            << sets.member(element, "(seq.nth " + list + " " + at + ")",
                           "(" + entry.symbols[1] + " " + list + ")")
            << "))\n";
    if (entry.open)
      writeQuantifiedAxioms(out, entry);
    else
      writeBoundedAxioms(out, entry);
  }
}

void ListSetEncoding::writeBoundedAxioms(OutputBuffer &out, const ListSort &entry) {
  const SortFacts &element = sorts.facts(entry.list->sort->args.front());
  const SortFacts &integer = sorts.intFacts();
  const std::string &inds = entry.symbols[0];
  const std::string &elems = entry.symbols[1];
  const std::string &positionOf = entry.symbols[2];
  out << "; The lists that inds and elems are applied to are closed terms: the axioms hold for "
         "each of them.\n";
  // With its cardinality the set holds no other position; an axiom saying
  // so, bound by the set, slows cvc5's instantiation over the bounds.
  for (const std::string &l : entry.inds.lists) {
    if (needsNoBound(entry, entry.inds, l))
      continue;
    const std::string set = "(" + inds + " " + l + ")";
    out << "(assert (forall ((?i Int)) (=> (and (<= 0 ?i) (< ?i (seq.len " << l << "))) "
        << sets.member(integer, "?i", set) << ")))\n"
        << "(assert (= (set.card " << set << ") (seq.len " << l << ")))\n";
  }
  // Each member of elems l, a row of the set, is bound by the set: in a
  // relation a 1-tuple, which the axiom takes apart.
  const bool rows = sets.elementOpening(element) == "(tuple";
  const std::string bound =
      rows ? "(?r (Tuple " + element.text + "))" : "(?x " + element.text + ")";
  const std::string x = rows ? "((_ tuple.select 0) ?r)" : "?x";
  for (const std::string &l : entry.elems.lists) {
    if (needsNoBound(entry, entry.elems, l))
      continue;
    const std::string set = "(" + elems + " " + l + ")";
    const std::string positionOfX = "(" + positionOf + " " + l + " " + x + ")";
    out << "(assert (forall ((?i Int)) (=> (and (<= 0 ?i) (< ?i (seq.len " << l << "))) "
        << sets.member(element, "(seq.nth " + l + " ?i)", set) << ")))\n"
        << "(assert (forall (" << bound << ") (=> "
        << (rows ? "(set.member ?r " + set + ")" : sets.member(element, "?x", set))
        << " (and (<= 0 " << positionOfX << ") (< " << positionOfX << " (seq.len " << l
        << ")) (= (seq.nth " << l << ' ' << positionOfX << ") " << x << ")))))\n"
        << "(assert (<= (set.card " << set << ") (seq.len " << l << ")))\n";
  }
}

void ListSetEncoding::writeQuantifiedAxioms(OutputBuffer &out, const ListSort &entry) {
  const SortFacts &list = *entry.list;
  const SortFacts &element = sorts.facts(list.sort->args.front());
  const SortFacts &integer = sorts.intFacts();
  const std::string &inds = entry.symbols[0];
  const std::string &elems = entry.symbols[1];
  const std::string &positionOf = entry.symbols[2];
  const std::string L = list.text, T = element.text;
  const std::string inside = "(and (<= 0 ?i) (< ?i (seq.len ?l)))";
  const std::string position = "(" + positionOf + " ?l ?x)";
  auto axiom = [&](const char *comment, const std::string &formula) {
    if (*comment)
      out << "; " << comment << '\n';
    out << "(assert " << formula << ")\n";
  };
  axiom("The positions of a list are 0 .. length-1.",
        "(forall ((?l " + L + ") (?i Int)) (= " + sets.member(integer, "?i", "(" + inds + " ?l)") +
            " " + inside + "))");
  axiom("", "(forall ((?l " + L + ")) (= (set.card (" + inds + " ?l)) (seq.len ?l)))");
  axiom("The element at every position is an element of the list.",
        "(forall ((?l " + L + ") (?i Int)) (=> " + inside + " " +
            sets.member(element, "(seq.nth ?l ?i)", "(" + elems + " ?l)") + "))");
  axiom("Every element of a list stands at some position.",
        "(forall ((?l " + L + ") (?x " + T + ")) (=> " +
            sets.member(element, "?x", "(" + elems + " ?l)") + " (and (<= 0 " + position + ") (< " +
            position + " (seq.len ?l)) (= (seq.nth ?l " + position + ") ?x))))");
  axiom("elems by cases on the list.", "(forall ((?x " + T + ") (?l " + L + ")) (= (" + elems +
                                           " (seq.++ (seq.unit ?x) ?l)) " +
                                           sets.insert(element, "?x", "(" + elems + " ?l)") + "))");
  axiom("", "(forall ((?l " + L + ") (?m " + L + ")) (= (" + elems +
                " (seq.++ ?l ?m)) (set.union (" + elems + " ?l) (" + elems + " ?m))))");
  axiom("A list has no more distinct elements than its length.",
        "(forall ((?l " + L + ")) (<= (set.card (" + elems + " ?l)) (seq.len ?l)))");
}

} // namespace Cvc5Backend
