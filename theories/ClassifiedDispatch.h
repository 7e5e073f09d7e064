#pragma once

#include "theories/FunctionVisitor.h"
#include "theories/Theory.h"

namespace Theories {

// Calls on visitor the one operation that theory.acceptFunction would call
// for app. That operation depends only on the application's function, so it
// is found once per function and theory and remembered on the function: the
// back end classifies every application in several passes.
void acceptClassified(Theory &theory, const FunctionVisitor::App &app, FunctionVisitor &visitor);

} // namespace Theories
