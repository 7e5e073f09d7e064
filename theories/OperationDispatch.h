#pragma once

#include "absyn/FunctionApp.h"
#include "absyn/MonoFunction.h"
#include "resolver/FunctionFamily.h"
#include "theories/FunctionVisitor.h"
#include "theories/ParentMonoFunction.h"

#include <initializer_list>

namespace Theories {

using VisitorSlot = void (FunctionVisitor::*)(const FunctionVisitor::App &);

// An operation a theory keeps (a function, or a family whose instances it
// recognises) and the visitor slot that stands for it.
template <class Operation> struct OperationSlot {
  const Operation *operation;
  VisitorSlot slot;
};

// Calls the slot of the first entry whose operation is candidate itself;
// false when there is none. Identity only: names play no part.
template <class Operation>
bool dispatchByIdentity(const Operation *candidate,
                        std::initializer_list<OperationSlot<Operation>> table,
                        const FunctionVisitor::App &app, FunctionVisitor &visitor) {
  if (!candidate)
    return false;
  for (const auto &entry : table)
    if (entry.operation == candidate) {
      (visitor.*entry.slot)(app);
      return true;
    }
  return false;
}

// Dispatch on the application's function itself.
inline bool dispatchFunction(std::initializer_list<OperationSlot<SMTLibAbsyn::MonoFunction>> table,
                             const FunctionVisitor::App &app, FunctionVisitor &visitor) {
  return dispatchByIdentity<SMTLibAbsyn::MonoFunction>(app->function.get(), table, app, visitor);
}

// Dispatch on the family that made the application's function.
inline bool dispatchParent(std::initializer_list<OperationSlot<Resolver::FunctionFamily>> table,
                           const FunctionVisitor::App &app, FunctionVisitor &visitor) {
  return dispatchByIdentity<Resolver::FunctionFamily>(parentOf(*app->function), table, app,
                                                      visitor);
}

} // namespace Theories
