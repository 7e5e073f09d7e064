#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace Models {

// The lines where a benchmark's :assumption attributes and its :formula
// start, in input order (0: none found).
struct AttributeLines {
  std::vector<std::uint32_t> assumptions;
  std::uint32_t formula = 0;
};

// Reads the attributes' lines from input with the program's scanner, so
// it must not run while a parse is under way; call it after the
// translation, on the input read again from its start. Attribute names
// count only directly inside the benchmark's parentheses.
AttributeLines attributeLines(std::FILE *input);

} // namespace Models
