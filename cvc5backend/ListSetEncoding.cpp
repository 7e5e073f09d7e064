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
  for (const Observation &seen : observations) {
    if (seen.operation == Operation::Inds || seen.operation == Operation::Elems)
      recordApplication(seen, observations);
    else if (seen.operation == Operation::Nth && seen.closed)
      entry(*seen.sort).positions.emplace_back(seen.text(1), seen.text(2));
  }
}

void ListSetEncoding::recordApplication(const Observation &seen,
                                        const std::vector<Observation> &observations) {
  ListSort &sort = entry(*seen.sort);
  if (!seen.closed) {
    sort.open = true;
    return;
  }
  const bool inds = seen.operation == Operation::Inds;
  (inds ? sort.inds : sort.elems).add(seen.text(1));
  if (seen.inner < 0)
    return;
  // A list written as a cons or an append: the set by cases, one level
  // deep, so that the text stays in proportion to the input's.
  const Observation &list = observations[static_cast<std::size_t>(seen.inner)];
  const SortFacts &element = sorts.facts(seen.sort->sort->args.front());
  const std::string &function = sort.symbols[inds ? 0 : 1];
  auto of = [&](const std::string &l) { return "(" + function + " " + l + ")"; };
  if (list.operation == Operation::Cons && list.closed) {
    const std::string tail = list.text(2);
    sort.byCases.push_back(
        "(= " + seen.text(0) + " " +
        (inds ? sets.insert(sorts.intFacts(), "(seq.len " + tail + ")", of(tail))
              : sets.insert(element, list.text(1), of(tail))) +
        ")");
  } else if (list.operation == Operation::Append && list.closed && !inds) {
    sort.byCases.push_back("(= " + seen.text(0) + " (set.union " + of(list.text(1)) + " " +
                           of(list.text(2)) + "))");
  }
}

bool ListSetEncoding::axiomsBounded() const {
  for (const ListSort &entry : listSorts)
    if (entry.open)
      return false;
  return !listSorts.empty();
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
    const std::string set = "(" + inds + " " + l + ")";
    out << "(assert (forall ((?i Int)) (=> (and (<= 0 ?i) (< ?i (seq.len " << l << "))) "
        << sets.member(integer, "?i", set) << ")))\n"
        << "(assert (= (set.card " << set << ") (seq.len " << l << ")))\n";
  }
  // Each member of elems l, a row of the set, is bound by the set: in a
  // relation a 1-tuple, which the axiom takes apart.
  const bool rows = sets.elementOpening(element) == "(tuple";
  const std::string bound = rows ? "(?r (Tuple " + element.text + "))" : "(?x " + element.text + ")";
  const std::string x = rows ? "((_ tuple.select 0) ?r)" : "?x";
  for (const std::string &l : entry.elems.lists) {
    const std::string set = "(" + elems + " " + l + ")";
    const std::string positionOfX = "(" + positionOf + " " + l + " " + x + ")";
    out << "(assert (forall ((?i Int)) (=> (and (<= 0 ?i) (< ?i (seq.len " << l << "))) "
        << sets.member(element, "(seq.nth " + l + " ?i)", set) << ")))\n"
        << "(assert (forall (" << bound << ") (=> "
        << (rows ? "(set.member ?r " + set + ")" : sets.member(element, "?x", set)) << " (and (<= 0 "
        << positionOfX << ") (< " << positionOfX << " (seq.len " << l << ")) (= (seq.nth " << l
        << ' ' << positionOfX << ") " << x << ")))))\n"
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
        "(forall ((?l " + L + ") (?i Int)) (= " +
            sets.member(integer, "?i", "(" + inds + " ?l)") + " " + inside + "))");
  axiom("", "(forall ((?l " + L + ")) (= (set.card (" + inds + " ?l)) (seq.len ?l)))");
  axiom("The element at every position is an element of the list.",
        "(forall ((?l " + L + ") (?i Int)) (=> " + inside + " " +
            sets.member(element, "(seq.nth ?l ?i)", "(" + elems + " ?l)") + "))");
  axiom("Every element of a list stands at some position.",
        "(forall ((?l " + L + ") (?x " + T + ")) (=> " +
            sets.member(element, "?x", "(" + elems + " ?l)") + " (and (<= 0 " + position +
            ") (< " + position + " (seq.len ?l)) (= (seq.nth ?l " + position + ") ?x))))");
  axiom("elems by cases on the list.",
        "(forall ((?x " + T + ") (?l " + L + ")) (= (" + elems + " (seq.++ (seq.unit ?x) ?l)) " +
            sets.insert(element, "?x", "(" + elems + " ?l)") + "))");
  axiom("", "(forall ((?l " + L + ") (?m " + L + ")) (= (" + elems +
                " (seq.++ ?l ?m)) (set.union (" + elems + " ?l) (" + elems + " ?m))))");
  axiom("A list has no more distinct elements than its length.",
        "(forall ((?l " + L + ")) (<= (set.card (" + elems + " ?l)) (seq.len ?l)))");
}

} // namespace Cvc5Backend
