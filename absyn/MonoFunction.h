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

  // Caches of the back end, not part of the symbol's value. They come
  // first, in the padding after the count and the bytes after it, so that
  // loading the start of the function ahead of a visit brings what
  // printing an application reads.
  // The theory operation this function stands for, as found for the theory
  // classifiedFor (null: not yet); see Theories::acceptClassified.
  mutable std::int32_t classifiedSlot = 0;
  mutable const void *classifiedFor = nullptr;
  // The output identifier of name, remembered by the name table with the
  // serial outputNameTable (0: none yet), so that printing an application
  // costs no lookup of its name.
  mutable const std::string *outputName = nullptr;
  mutable std::uint64_t outputNameTable = 0;
  // Whether reflection keeps every application of this function over
  // unchanged arguments as it is, as found for the theory
  // reflectionCheckedFor (null: not yet); see backend/ExpressionSurvey.h.
  mutable bool keptByReflection = false;
  mutable const void *reflectionCheckedFor = nullptr;

  const Sorts argSorts;
  const IndexedIdentifier name;
  const CountingPtr<Sort> resultSort;
};

} // namespace SMTLibAbsyn
