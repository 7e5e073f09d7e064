#pragma once

#include <cstdint>
#include <string>

namespace SMTLibAbsyn {

// What flows down the printer: how many bound variables are in scope (the
// printer's scope stack has their names) and the text written just before
// the node.
struct PrinterArgument {
  std::uint32_t depth = 0;
  std::string prefix;
};

} // namespace SMTLibAbsyn
