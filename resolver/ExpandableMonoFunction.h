#pragma once

#include "absyn/MonoFunction.h"

namespace Resolver {

class FunctionFamily;

// An n-ary use of a binary operator. The translator never applies it: it
// calls expand with the arguments, which builds nested applications of the
// binary operator, so no application of an expandable function remains in
// a typed expression.
class ExpandableMonoFunction : public SMTLibAbsyn::MonoFunction {
public:
  ~ExpandableMonoFunction() override;
  ExpandableMonoFunction *asExpandable() override { return this; }

  // The expression that replaces the application to args (as many as
  // argSorts, in order).
  virtual CountingPtr<SMTLibAbsyn::Expression> expand(const Arguments &args) = 0;

  // The binary operator's family; null for the one-argument form.
  const CountingPtr<FunctionFamily> family;

protected:
  ExpandableMonoFunction(SMTLibAbsyn::IndexedIdentifier name, Sorts argSorts,
                         CountingPtr<SMTLibAbsyn::Sort> resultSort,
                         CountingPtr<FunctionFamily> family);
};

// (op a b c) is (op (op a b) c); (op a) is a.
class LeftAssocMonoFunction : public ExpandableMonoFunction {
public:
  LeftAssocMonoFunction(SMTLibAbsyn::IndexedIdentifier name, Sorts argSorts,
                        CountingPtr<SMTLibAbsyn::Sort> resultSort,
                        CountingPtr<FunctionFamily> family);
  ~LeftAssocMonoFunction() override;

  CountingPtr<SMTLibAbsyn::Expression> expand(const Arguments &args) override;
};

// (op a b c) is (op a (op b c)); (op a) is a.
class RightAssocMonoFunction : public ExpandableMonoFunction {
public:
  RightAssocMonoFunction(SMTLibAbsyn::IndexedIdentifier name, Sorts argSorts,
                         CountingPtr<SMTLibAbsyn::Sort> resultSort,
                         CountingPtr<FunctionFamily> family);
  ~RightAssocMonoFunction() override;

  CountingPtr<SMTLibAbsyn::Expression> expand(const Arguments &args) override;
};

// (op a b c) is (and (op a b) (op b c)); (op a) is true.
class ChainableMonoFunction : public ExpandableMonoFunction {
public:
  ChainableMonoFunction(SMTLibAbsyn::IndexedIdentifier name, Sorts argSorts,
                        CountingPtr<SMTLibAbsyn::Sort> resultSort,
                        CountingPtr<FunctionFamily> family,
                        CountingPtr<SMTLibAbsyn::MonoFunction> trueFunction,
                        CountingPtr<SMTLibAbsyn::MonoFunction> andFunction);
  ~ChainableMonoFunction() override;

  CountingPtr<SMTLibAbsyn::Expression> expand(const Arguments &args) override;

  const CountingPtr<SMTLibAbsyn::MonoFunction> trueFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> andFunction;
};

} // namespace Resolver
