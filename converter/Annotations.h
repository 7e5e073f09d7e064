#pragma once

#include "converter/SExprTree.h"

#include <cstdint>

namespace Converter {

// A list may end with annotations: attributes, each optionally followed by a user value,
// as in (f x :named {a}). Returns how many children come before them. Raises Smt1SyntaxError
// when anything else follows the first attribute.
std::uint32_t countBeforeAnnotations(const SExprTree &tree, NodeId list);

} // namespace Converter
