/*
 * Creates, compares and prints sorts. Comparison and printing walk the tree with an explicit stack
 * instead of recursion, so deep nesting uses heap memory, not call stack. The Bool constants come
 * from whichever initializer object is constructed first.
 */
#include "absyn/Sort.h"

#include "absyn/SortVariable.h"

#include <utility>

namespace SMTLibAbsyn {

// Constant-initialised to null, so no dynamic initialiser can reset the
// values that BoolSortInitializer stored earlier.
constinit CountingPtr<SortCtor> boolSortCtor;
constinit CountingPtr<Sort> boolSort;

BoolSortInitializer::BoolSortInitializer() {
  // Later initializers must leave the first objects in place: constructors compare by identity, so
  // a second Bool constructor would make sorts unequal to the earlier ones.
  if (boolSortCtor)
    return;
  boolSortCtor = new SortCtor("Bool", 0);
  boolSort = new Sort(boolSortCtor, {});
}

Sort::~Sort() = default;

CountingPtr<Sort> Sort::make(const CountingPtr<SortCtor> &ctor) {
  return new Sort(ctor, {});
}

CountingPtr<Sort> Sort::make(const CountingPtr<SortCtor> &ctor, const CountingPtr<Sort> &arg) {
  return new Sort(ctor, {arg});
}

CountingPtr<Sort> Sort::make(const CountingPtr<SortCtor> &ctor, const CountingPtr<Sort> &arg0,
                             const CountingPtr<Sort> &arg1) {
  return new Sort(ctor, {arg0, arg1});
}

CountingPtr<Sort> Sort::make(const CountingPtr<SortCtor> &ctor, Args args) {
  return new Sort(ctor, std::move(args));
}

CountingPtr<Sort> Sort::withArgs(const Args &newArgs) {
  if (newArgs == args)
    return this;
  return new Sort(ctor, newArgs);
}

bool Sort::isVariable() const {
  // Looks at the outermost constructor only, so a sort that merely contains a variable among its
  // arguments gives false.
  return dynamic_cast<const SortUnification::SortVariable *>(ctor.get()) != nullptr;
}

bool Sort::equals(const Sort &other) const {
  // Shared and constant sorts, the common case, need no work list.
  if (this == &other)
    return true;
  // Settles mismatches and constants before the work list allocates anything.
  if (ctor != other.ctor || args.size() != other.args.size())
    return false;
  if (args.empty())
    return true;
  // Explicit work list of pairs still to compare.
  std::vector<std::pair<const Sort *, const Sort *>> pending{{this, &other}};
  while (!pending.empty()) {
    auto [left, right] = pending.back();
    pending.pop_back();
    if (left == right)
      continue;
    if (left->ctor != right->ctor || left->args.size() != right->args.size())
      return false;
    for (std::size_t i = 0; i < left->args.size(); ++i) {
      const Sort *l = left->args[i].get();
      const Sort *r = right->args[i].get();
      if (l == r)
        continue;
      // Two nulls already matched as identical, so here exactly one side may be null.
      if (!l || !r)
        return false;
      pending.emplace_back(l, r);
    }
  }
  return true;
}

std::string Sort::toString() const {
  // Work list of pending pieces: a sort to print or a literal text.
  struct Piece {
    const Sort *sort;
    const char *text;
  };
  std::string out;
  std::vector<Piece> pending{{this, nullptr}};
  while (!pending.empty()) {
    Piece piece = pending.back();
    pending.pop_back();
    // A null sort marks a text piece, so the arguments of a printed sort must be non-null.
    if (!piece.sort) {
      out += piece.text;
      continue;
    }
    const Sort &sort = *piece.sort;
    // The declared arity decides, not the number of arguments.
    if (sort.ctor->arity == 0) {
      out += sort.ctor->name.toString();
      continue;
    }
    out += '(';
    out += sort.ctor->name.toString();
    out += ' ';
    // Pushed first to be popped last. For (Map Int Bool) the stack then holds, from the top, Int,
    // a space, Bool and the parenthesis.
    pending.push_back({nullptr, ")"});
    for (std::size_t i = sort.args.size(); i-- > 0;) {
      pending.push_back({sort.args[i].get(), nullptr});
      if (i > 0)
        pending.push_back({nullptr, " "});
    }
  }
  return out;
}

std::ostream &operator<<(std::ostream &out, const Sort &sort) {
  return out << sort.toString();
}

} // namespace SMTLibAbsyn
