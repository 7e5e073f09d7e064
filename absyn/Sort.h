#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"

#include <ostream>
#include <string>
#include <vector>

namespace SMTLibAbsyn {

// A sort constructor applied to argument sorts. Immutable and freely
// shared; compared structurally with equals, never by identity.
class Sort : public RefCounted {
public:
  using Args = std::vector<CountingPtr<Sort>>;

  // The argument count is not checked against the constructor's arity:
  // the translator checks it where a sort is written in the input.
  Sort(CountingPtr<SortCtor> ctor, Args args) : ctor(std::move(ctor)), args(std::move(args)) {}
  ~Sort() override;

  static CountingPtr<Sort> make(const CountingPtr<SortCtor> &ctor);
  static CountingPtr<Sort> make(const CountingPtr<SortCtor> &ctor, const CountingPtr<Sort> &arg);
  static CountingPtr<Sort> make(const CountingPtr<SortCtor> &ctor, const CountingPtr<Sort> &arg0,
                                const CountingPtr<Sort> &arg1);
  static CountingPtr<Sort> make(const CountingPtr<SortCtor> &ctor, Args args);

  // This very sort when newArgs holds the same objects as args, position
  // by position; otherwise a new sort over the same constructor.
  CountingPtr<Sort> withArgs(const Args &newArgs);

  // Identical constructors and pairwise equal arguments.
  bool equals(const Sort &other) const;
  bool equals(const CountingPtr<Sort> &other) const { return other && equals(*other); }

  // True when the constructor is a sort variable of a signature.
  bool isVariable() const;

  // Int; (Set Int); (Map Int (Set Int)). A sort variable prints as "".
  std::string toString() const;

  const CountingPtr<SortCtor> ctor;
  const Args args;
};

std::ostream &operator<<(std::ostream &out, const Sort &sort);

// The process-wide Bool constructor ("Bool", arity 0) and the sort built
// from it; Bool is only ever built from boolSortCtor. Both are set before
// any other static initialiser of a translation unit that includes this
// header runs (see BoolSortInitializer), so theories may use them there.
extern CountingPtr<SortCtor> boolSortCtor;
extern CountingPtr<Sort> boolSort;

// Sets boolSortCtor and boolSort on first construction. One instance per
// translation unit, constructed ahead of that unit's own statics, makes
// the constants usable regardless of the order of static initialisation.
struct BoolSortInitializer {
  BoolSortInitializer();
};
static const BoolSortInitializer boolSortInitializer;

} // namespace SMTLibAbsyn
