#include "cvc5backend/ListSetEncoding.h"

namespace Cvc5Backend {

using Space = SymbolTable::Space;

const std::string &ListSetEncoding::symbol(Function which, const SortFacts &list) {
  auto [found, isNew] = indexOf.try_emplace(list.sort.get(), listSorts.size());
  if (isNew) {
    ListSort made{&list, {}};
    static const char *const kBases[] = {"inds_", "elems_", "positionOf_"};
    for (int i = 0; i < 3; ++i)
      made.symbols[i] = symbols.freshSymbol(Space::Functions, kBases[i] + list.ident);
    listSorts.push_back(std::move(made));
  }
  return listSorts[found->second].symbols[static_cast<int>(which)];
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
    const SortFacts &list = *entry.list;
    const SortFacts &element = sorts.facts(list.sort->args.front());
    const SortFacts &integer = sorts.intFacts();
    const SortFacts &positions = sorts.setFacts(integer);
    const SortFacts &elements = sorts.setFacts(element);
    sets.noteCard(element);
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
    const std::string nil = "(as seq.empty " + L + ")";
    axiom("elems and inds by cases on the list.",
          "(= (" + inds + " " + nil + ") " + sets.empty(positions) + ")");
    axiom("", "(= (" + elems + " " + nil + ") " + sets.empty(elements) + ")");
    axiom("", "(forall ((?x " + T + ") (?l " + L + ")) (= (" + elems +
                  " (seq.++ (seq.unit ?x) ?l)) " +
                  sets.insert(element, "?x", "(" + elems + " ?l)") + "))");
    axiom("", "(forall ((?l " + L + ") (?m " + L + ")) (= (" + elems + " (seq.++ ?l ?m)) (set.union (" +
                  elems + " ?l) (" + elems + " ?m))))");
    axiom("A list has no more distinct elements than its length.",
          "(forall ((?l " + L + ")) (<= (set.card (" + elems + " ?l)) (seq.len ?l)))");
  }
}

} // namespace Cvc5Backend
