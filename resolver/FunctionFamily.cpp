#include "resolver/FunctionFamily.h"

namespace Resolver {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::MonoFunction;

FunctionFamily::~FunctionFamily() = default;

CountingPtr<MonoFunction> FunctionFamily::resolve(const Sorts &argSorts) {
  return resolve(Indices(), argSorts);
}

CountingPtr<FunctionApp> FunctionFamily::apply(const CountingPtr<Expression> &arg) {
  return resolve({arg->getSort()})->apply(arg);
}

CountingPtr<FunctionApp> FunctionFamily::apply(const CountingPtr<Expression> &arg0,
                                               const CountingPtr<Expression> &arg1) {
  return resolve({arg0->getSort(), arg1->getSort()})->apply(arg0, arg1);
}

CountingPtr<FunctionApp> FunctionFamily::apply(const CountingPtr<Expression> &arg0,
                                               const CountingPtr<Expression> &arg1,
                                               const CountingPtr<Expression> &arg2) {
  return resolve({arg0->getSort(), arg1->getSort(), arg2->getSort()})->apply(arg0, arg1, arg2);
}

} // namespace Resolver
