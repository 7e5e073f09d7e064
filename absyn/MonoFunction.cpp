/*
 * Builds applications that share this one function object, with the arguments in call order. Every
 * call makes a fresh node, so two applications to the same arguments are still different by
 * identity.
 */
#include "absyn/MonoFunction.h"

#include "absyn/FunctionApp.h"

namespace SMTLibAbsyn {

MonoFunction::~MonoFunction() = default;

CountingPtr<FunctionApp> MonoFunction::apply() {
  return new FunctionApp(this, {});
}

CountingPtr<FunctionApp> MonoFunction::apply(const CountingPtr<Expression> &arg) {
  return new FunctionApp(this, {arg});
}

CountingPtr<FunctionApp> MonoFunction::apply(const CountingPtr<Expression> &arg0,
                                             const CountingPtr<Expression> &arg1) {
  return new FunctionApp(this, {arg0, arg1});
}

CountingPtr<FunctionApp> MonoFunction::apply(const CountingPtr<Expression> &arg0,
                                             const CountingPtr<Expression> &arg1,
                                             const CountingPtr<Expression> &arg2) {
  return new FunctionApp(this, {arg0, arg1, arg2});
}

CountingPtr<FunctionApp> MonoFunction::apply(Arguments args) {
  // Moving the list hands its storage on, so a caller that passes a temporary pays no count update
  // per argument.
  return new FunctionApp(this, std::move(args));
}

} // namespace SMTLibAbsyn
