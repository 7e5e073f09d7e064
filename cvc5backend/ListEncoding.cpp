#include "cvc5backend/ListEncoding.h"

namespace Cvc5Backend {

using Space = SymbolTable::Space;

const std::string &ListEncoding::helper(Helper which, const SortFacts &list) {
  std::string &name = helpers[list.sort.get()][static_cast<int>(which)];
  if (name.empty()) {
    static const char *const kBases[] = {"head_", "tail_", "nth_"};
    name = symbols.freshSymbol(Space::Functions, kBases[static_cast<int>(which)] + list.ident);
    define(which, list, name);
  }
  return name;
}

void ListEncoding::define(Helper which, const SortFacts &list, const std::string &name) {
  options.stringsExp = true;
  const std::string &element = sorts.facts(list.sort->args.front()).text;
  switch (which) {
  case Helper::Head: {
    const std::string nilValue =
        symbols.freshSymbol(Space::Functions, "headOfNil_" + list.ident);
    prelude << "(declare-fun " << nilValue << " () " << element << ")\n"
            << "(define-fun " << name << " ((?l " << list.text << ")) " << element
            << " (ite (= (seq.len ?l) 0) " << nilValue << " (seq.nth ?l 0)))\n";
    return;
  }
  case Helper::Tail: {
    const std::string nilValue =
        symbols.freshSymbol(Space::Functions, "tailOfNil_" + list.ident);
    prelude << "(declare-fun " << nilValue << " () " << list.text << ")\n"
            << "(define-fun " << name << " ((?l " << list.text << ")) " << list.text
            << " (ite (= (seq.len ?l) 0) " << nilValue
            << " (seq.extract ?l 1 (- (seq.len ?l) 1))))\n";
    return;
  }
  case Helper::Nth:
    prelude << "(define-fun " << name << " ((?i Int) (?l " << list.text << ")) " << element
            << " (seq.nth ?l ?i))\n";
    return;
  }
}

} // namespace Cvc5Backend
