/*
 * Turns identifiers into text: name "f" with indices "7" and "0" gives "(ind f 7 0)", each index
 * adding its own leading space.
 */
#include "absyn/IndexedIdentifier.h"

namespace SMTLibAbsyn {

std::string IndexedIdentifier::toString() const {
  if (indices.empty())
    return name;
  std::string text = "(ind " + name;
  for (const std::string &index : indices) {
    text += ' ';
    text += index;
  }
  text += ')';
  return text;
}

std::ostream &operator<<(std::ostream &out, const IndexedIdentifier &id) {
  return out << id.toString();
}

} // namespace SMTLibAbsyn
