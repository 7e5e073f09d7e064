#include "resolver/ExpandableMonoFunction.h"
#include "resolver/FunctionFamily.h"

namespace Resolver {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::IndexedIdentifier;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

ExpandableMonoFunction::ExpandableMonoFunction(IndexedIdentifier name, Sorts argSorts,
                                               CountingPtr<Sort> resultSort,
                                               CountingPtr<FunctionFamily> family)
    : MonoFunction(std::move(name), std::move(argSorts), std::move(resultSort)),
      family(std::move(family)) {}

ExpandableMonoFunction::~ExpandableMonoFunction() = default;

LeftAssocMonoFunction::LeftAssocMonoFunction(IndexedIdentifier name, Sorts argSorts,
                                             CountingPtr<Sort> resultSort,
                                             CountingPtr<FunctionFamily> family)
    : ExpandableMonoFunction(std::move(name), std::move(argSorts), std::move(resultSort),
                             std::move(family)) {}

LeftAssocMonoFunction::~LeftAssocMonoFunction() = default;

CountingPtr<Expression> LeftAssocMonoFunction::expand(const Arguments &args) {
  CountingPtr<Expression> result = args.front();
  for (std::size_t i = 1; i < args.size(); ++i)
    result = family->apply(result, args[i]);
  return result;
}

RightAssocMonoFunction::RightAssocMonoFunction(IndexedIdentifier name, Sorts argSorts,
                                               CountingPtr<Sort> resultSort,
                                               CountingPtr<FunctionFamily> family)
    : ExpandableMonoFunction(std::move(name), std::move(argSorts), std::move(resultSort),
                             std::move(family)) {}

RightAssocMonoFunction::~RightAssocMonoFunction() = default;

CountingPtr<Expression> RightAssocMonoFunction::expand(const Arguments &args) {
  CountingPtr<Expression> result = args.back();
  for (std::size_t i = args.size() - 1; i-- > 0;)
    result = family->apply(args[i], result);
  return result;
}

ChainableMonoFunction::ChainableMonoFunction(IndexedIdentifier name, Sorts argSorts,
                                             CountingPtr<Sort> resultSort,
                                             CountingPtr<FunctionFamily> family,
                                             CountingPtr<MonoFunction> trueFunction,
                                             CountingPtr<MonoFunction> andFunction)
    : ExpandableMonoFunction(std::move(name), std::move(argSorts), std::move(resultSort),
                             std::move(family)),
      trueFunction(std::move(trueFunction)), andFunction(std::move(andFunction)) {}

ChainableMonoFunction::~ChainableMonoFunction() = default;

CountingPtr<Expression> ChainableMonoFunction::expand(const Arguments &args) {
  if (args.size() == 1)
    return trueFunction->apply();
  CountingPtr<Expression> result = family->apply(args[0], args[1]);
  for (std::size_t i = 2; i < args.size(); ++i)
    result = andFunction->apply(result, family->apply(args[i - 1], args[i]));
  return result;
}

} // namespace Resolver
