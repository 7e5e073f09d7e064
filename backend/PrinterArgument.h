#pragma once

#include "driver/CountingPtr.h"
#include "driver/SinglyLinkedList.h"

#include <string>

namespace SMTLibAbsyn {

// What flows down the printer: the names of the bound variables in scope
// (innermost first, so entry i names the variable with index i; null
// outside all binders) and the text written just before the node.
// Copying shares the list.
struct PrinterArgument {
  using Names = CountingPtr<SinglyLinkedList<std::string>>;

  Names boundNames;
  std::string prefix;
};

} // namespace SMTLibAbsyn
