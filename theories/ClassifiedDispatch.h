#pragma once

#include "theories/FunctionVisitor.h"
#include "theories/Theory.h"

namespace Theories {

// Calls on visitor the one operation that theory.acceptFunction calls for
// app: the back ends' way into a theory's dispatch. Nothing is remembered on
// the function: the theory finds the operation in its table by address
// (theories/OperationTable.h), which costs about what remembering it did.
inline void acceptClassified(Theory &theory, const FunctionVisitor::App &app,
                             FunctionVisitor &visitor) {
  theory.acceptFunction(app, visitor);
}

} // namespace Theories
