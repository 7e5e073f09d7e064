#pragma once

#include "theories/FunctionVisitor.h"
#include "theories/Theory.h"

namespace Theories {

// Calls on visitor the one operation that theory.acceptFunction calls for
// app: the back ends' way into a theory's dispatch. Nothing is remembered on
// the function: asking the theory at every application measured as fast as
// remembering its answer.
inline void acceptClassified(Theory &theory, const FunctionVisitor::App &app,
                             FunctionVisitor &visitor) {
  theory.acceptFunction(app, visitor);
}

} // namespace Theories
