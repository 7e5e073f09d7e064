#include "converter/Annotations.h"

#include "converter/Quote.h"
#include "converter/Smt1SyntaxError.h"

namespace Converter {

std::uint32_t countBeforeAnnotations(const SExprTree &tree, NodeId list) {
  std::uint32_t count = tree.childCount(list);
  std::uint32_t first = 0;
  while (first < count && tree.kind(tree.child(list, first)) != Smt1TokenKind::Attribute)
    ++first;
  for (std::uint32_t i = first + 1; i < count; ++i) {
    NodeId id = tree.child(list, i);
    Smt1TokenKind kind = tree.kind(id);
    if (kind == Smt1TokenKind::Attribute)
      continue;
    if (kind == Smt1TokenKind::UserValue &&
        tree.kind(tree.child(list, i - 1)) == Smt1TokenKind::Attribute)
      continue;
    throw Smt1SyntaxError(tree.line(id), std::string("unexpected ") +
                                             (tree.isList(id) ? "'('" : quoteText(tree.text(id))) +
                                             " after an annotation");
  }
  return first;
}

} // namespace Converter
