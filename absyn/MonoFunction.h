#pragma once

#include "absyn/IndexedIdentifier.h"
#include "absyn/Sort.h"
#include "driver/CountingPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Resolver {
class ExpandableMonoFunction;
class FunctionFamily;
} // namespace Resolver

namespace SMTLibAbsyn {

class Expression;
class FunctionApp;

// A monomorphic function symbol, compared by identity and never changed
// after construction. The resolver and the theories derive from it
// (expandable n-ary operators, instances of function families).
class MonoFunction : public RefCounted {
public:
  using Sorts = std::vector<CountingPtr<Sort>>;
  using Arguments = std::vector<CountingPtr<Expression>>;

  MonoFunction(IndexedIdentifier name, Sorts argSorts, CountingPtr<Sort> resultSort)
      : argSorts(std::move(argSorts)), name(std::move(name)), resultSort(std::move(resultSort)) {}
  template <class Iterator>
  MonoFunction(IndexedIdentifier name, Iterator firstArgSort, Iterator lastArgSort,
               CountingPtr<Sort> resultSort)
      : argSorts(firstArgSort, lastArgSort), name(std::move(name)),
        resultSort(std::move(resultSort)) {}
  // A constant.
  MonoFunction(const std::string &name, CountingPtr<Sort> resultSort)
      : name(name), resultSort(std::move(resultSort)) {}
  ~MonoFunction() override;

  // A new application of this function. No sort check: the resolver looks
  // the function up by the argument sorts before it applies it.
  CountingPtr<FunctionApp> apply();
  CountingPtr<FunctionApp> apply(const CountingPtr<Expression> &arg);
  CountingPtr<FunctionApp> apply(const CountingPtr<Expression> &arg0,
                                 const CountingPtr<Expression> &arg1);
  CountingPtr<FunctionApp> apply(const CountingPtr<Expression> &arg0,
                                 const CountingPtr<Expression> &arg1,
                                 const CountingPtr<Expression> &arg2);
  CountingPtr<FunctionApp> apply(Arguments args);

  // The family that made this function when it is a family's instance;
  // null for a plain symbol. Asked for every application the back end
  // classifies, so it is a virtual call rather than a down-cast.
  virtual const Resolver::FunctionFamily *parentFamily() const { return nullptr; }
  // This function as one the translator expands in place of an application
  // (a macro, an n-ary operator); null for every other function. Asked for
  // every application translated.
  virtual Resolver::ExpandableMonoFunction *asExpandable() { return nullptr; }

  // Caches of the back ends, not part of the symbol's value; each is
  // written and read by its owners alone, and its key says for which table
  // or theory the answer holds.
  // Owned by the name tables of the targets (backend/NameMangler.h,
  // cvc5backend/SymbolTable.h), which write it only for their own serial:
  // the output identifier of name in the table with serial outputNameTable
  // (0: none yet). Every table draws its serial from one counter
  // (driver/NameTableSerial.h), so one table never takes another's answer.
  mutable const std::string *outputName = nullptr;
  mutable std::uint64_t outputNameTable = 0;

  const Sorts argSorts;
  const IndexedIdentifier name;
  const CountingPtr<Sort> resultSort;
};

} // namespace SMTLibAbsyn
