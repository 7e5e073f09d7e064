#include "cvc5backend/ListEncoding.h"

#include <iterator>

namespace Cvc5Backend {

using Space = SymbolTable::Space;

const std::string &ListEncoding::helper(Helper which, const SortFacts &list) {
  std::string &name = helpers[list.sort.get()][static_cast<int>(which)];
  if (name.empty()) {
    // In the order of Helper.
    static constexpr const char *kBases[] = {"head_", "tail_", "nth_"};
    static_assert(std::size(kBases) == kHelpers);
    name = symbols.freshSymbol(Space::Functions, kBases[static_cast<int>(which)] + list.ident);
    define(which, list, name);
  }
  return name;
}

ListEncoding::NilValues &ListEncoding::nilsOf(const SortFacts &list) {
  for (NilValues &entry : nils)
    if (entry.list.get() == list.sort.get())
      return entry;
  nils.push_back(NilValues{list.sort, std::string(), std::string()});
  return nils.back();
}

void ListEncoding::define(Helper which, const SortFacts &list, const std::string &name) {
  options.stringsExp = true;
  const std::string &element = sorts.facts(list.sort->args.front()).text;
  switch (which) {
  case Helper::Head: {
    const std::string nilValue =
        symbols.freshSymbol(Space::Functions, "headOfNil_" + list.ident);
    nilsOf(list).head = nilValue;
    prelude << "(declare-fun " << nilValue << " () " << element << ")\n"
            << "(define-fun " << name << " ((?l " << list.text << ")) " << element
            << " (ite (= (seq.len ?l) 0) " << nilValue << " (seq.nth ?l 0)))\n";
    return;
  }
  case Helper::Tail: {
    const std::string nilValue =
        symbols.freshSymbol(Space::Functions, "tailOfNil_" + list.ident);
    nilsOf(list).tail = nilValue;
    prelude << "(declare-fun " << nilValue << " () " << list.text << ")\n"
            << "(define-fun " << name << " ((?l " << list.text << ")) " << list.text
            << " (ite (= (seq.len ?l) 0) " << nilValue
            << " (seq.extract ?l 1 (- (seq.len ?l) 1))))\n";
    return;
  }
  case Helper::Nth: {
    if (!list.sharesText) {
      prelude << "(define-fun " << name << " ((?i Int) (?l " << list.text << ")) " << element
              << " (seq.nth ?l ?i))\n";
      return;
    }
    // seq.nth outside a sequence is one free function of the sequence sort,
    // which another list sort of the benchmark has too: this sort reads
    // its own there.
    const std::string outside = symbols.freshSymbol(Space::Functions, "nthOutside_" + list.ident);
    prelude << "(declare-fun " << outside << " (Int " << list.text << ") " << element << ")\n"
            << "(define-fun " << name << " ((?i Int) (?l " << list.text << ")) " << element
            << " (ite (and (<= 0 ?i) (< ?i (seq.len ?l))) (seq.nth ?l ?i) (" << outside
            << " ?i ?l)))\n";
    return;
  }
  }
}

} // namespace Cvc5Backend
