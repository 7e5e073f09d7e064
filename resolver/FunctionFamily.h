#pragma once

#include "absyn/Expression.h"
#include "driver/CountingPtr.h"
#include "resolver/AnswerTable.h"
#include "resolver/ExpandableMonoFunction.h"
#include "resolver/IdentityKey.h"
#include "resolver/SortCtorFamily.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Resolver {

// What the function table maps a name to. Given the indices written after
// the name and the sorts of the actual arguments (and, for a cast, the
// expected result sort) a family answers with one monomorphic function or
// refuses by throwing NoSuchSymbolException, so that the symbol lookup can
// try the next family declared under the same name.
class FunctionFamily : public RefCounted {
public:
  using Indices = std::vector<std::string>;
  using Sorts = std::vector<CountingPtr<SMTLibAbsyn::Sort>>;

  ~FunctionFamily() override;

  // expectedSort is non-null except for PolyFunctionFamily, where null
  // means no expectation.
  virtual CountingPtr<SMTLibAbsyn::MonoFunction>
  resolve(const Indices &indices, const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
          const Sorts &argSorts) = 0;
  virtual CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                         const Sorts &argSorts) = 0;

  // Without indices. Every exception of the resolution passes through.
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Sorts &argSorts);

  // Resolves for the arguments' sorts and applies the result to them.
  CountingPtr<SMTLibAbsyn::FunctionApp> apply(const CountingPtr<SMTLibAbsyn::Expression> &arg);
  CountingPtr<SMTLibAbsyn::FunctionApp> apply(const CountingPtr<SMTLibAbsyn::Expression> &arg0,
                                              const CountingPtr<SMTLibAbsyn::Expression> &arg1);
  CountingPtr<SMTLibAbsyn::FunctionApp> apply(const CountingPtr<SMTLibAbsyn::Expression> &arg0,
                                              const CountingPtr<SMTLibAbsyn::Expression> &arg1,
                                              const CountingPtr<SMTLibAbsyn::Expression> &arg2);
};

// A family with one member, found only for exactly its indices and
// argument sorts (and, with a cast, its result sort).
class MonoFunctionFamily : public FunctionFamily {
public:
  explicit MonoFunctionFamily(CountingPtr<SMTLibAbsyn::MonoFunction> function);
  ~MonoFunctionFamily() override;

  using FunctionFamily::resolve;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                                 const Sorts &argSorts) override;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;

  const CountingPtr<SMTLibAbsyn::MonoFunction> function;
};

// An operator written with any positive number of arguments that stands for
// nested applications of a binary operator. Each distinct list of argument
// sorts gets one expandable function, made once and then reused.
class MultiArityFunctionFamily : public FunctionFamily {
public:
  ~MultiArityFunctionFamily() override;

  using FunctionFamily::resolve;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                                 const Sorts &argSorts) override;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;

  // A new expandable function for argSorts (at least one); throws
  // NoSuchSymbolException when the binary operator does not fit.
  virtual CountingPtr<ExpandableMonoFunction> makeExpansion(const Sorts &argSorts) = 0;

  // The expansions made so far, one per distinct list of argument sorts;
  // read-only, since the indexes below point into it.
  const std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> &expansions() const {
    return madeExpansions;
  }
  const CountingPtr<FunctionFamily> binaryFamily;

protected:
  explicit MultiArityFunctionFamily(CountingPtr<FunctionFamily> binaryFamily);
  // Wraps the binary function in a MonoFunctionFamily.
  explicit MultiArityFunctionFamily(const CountingPtr<SMTLibAbsyn::MonoFunction> &binaryFunction);

private:
  std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> madeExpansions;
  // Position in madeExpansions by the exact structure of the argument sorts
  // (constructor identities in preorder), so a lookup costs the size of the
  // sorts rather than a scan of every expansion made so far.
  std::map<std::vector<const void *>, std::size_t> expansionIndex;
  // Answers by the identity of up to three argument sorts, which spares
  // the structure key for the common short applications; a null expansion
  // records a refusal with its message. Each entry holds its sorts.
  struct Answer {
    Sorts keptSorts;
    CountingPtr<SMTLibAbsyn::MonoFunction> expansion;
    std::string refusal;
  };
  AnswerTable<3, Answer> answers;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolveByStructure(const Sorts &argSorts);
};

class LeftAssocFunctionFamily : public MultiArityFunctionFamily {
public:
  explicit LeftAssocFunctionFamily(CountingPtr<FunctionFamily> binaryFamily);
  explicit LeftAssocFunctionFamily(const CountingPtr<SMTLibAbsyn::MonoFunction> &binaryFunction);
  ~LeftAssocFunctionFamily() override;

  CountingPtr<ExpandableMonoFunction> makeExpansion(const Sorts &argSorts) override;
};

class RightAssocFunctionFamily : public MultiArityFunctionFamily {
public:
  explicit RightAssocFunctionFamily(CountingPtr<FunctionFamily> binaryFamily);
  explicit RightAssocFunctionFamily(const CountingPtr<SMTLibAbsyn::MonoFunction> &binaryFunction);
  ~RightAssocFunctionFamily() override;

  CountingPtr<ExpandableMonoFunction> makeExpansion(const Sorts &argSorts) override;
};

// A chain of comparisons, conjoined with the core theory's and; a chain of
// one argument is the core theory's true.
class ChainableFunctionFamily : public MultiArityFunctionFamily {
public:
  ChainableFunctionFamily(CountingPtr<FunctionFamily> binaryFamily,
                          CountingPtr<SMTLibAbsyn::MonoFunction> trueFunction,
                          CountingPtr<SMTLibAbsyn::MonoFunction> andFunction);
  ChainableFunctionFamily(const CountingPtr<SMTLibAbsyn::MonoFunction> &binaryFunction,
                          CountingPtr<SMTLibAbsyn::MonoFunction> trueFunction,
                          CountingPtr<SMTLibAbsyn::MonoFunction> andFunction);
  ~ChainableFunctionFamily() override;

  CountingPtr<ExpandableMonoFunction> makeExpansion(const Sorts &argSorts) override;

  const CountingPtr<SMTLibAbsyn::MonoFunction> trueFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> andFunction;
};

} // namespace Resolver
