#pragma once

#include "converter/EnumeratedSorts.h"
#include "converter/ExpressionWriter.h"
#include "converter/SExprTree.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Converter {

// Turns the benchmark list (benchmark NAME :attribute value ...) into a 2.6 script:
// version, logic and status first, as 2.6 wants the logic before any declaration, then
// declarations and assertions in input order, then (check-sat) and (exit).
class Smt2ScriptWriter {
public:
  // sizeHint: about how long the script will be.
  Smt2ScriptWriter(const SExprTree &tree, std::size_t sizeHint)
      : tree(tree), expressions(tree, body) {
    body.reserve(sizeHint);
  }

  // Appends the whole script to out, or raises Smt1SyntaxError and appends nothing.
  void write(NodeId benchmark, std::string &out);

private:
  // Returns the index of the last child the attribute used.
  std::uint32_t writeAttribute(NodeId benchmark, std::uint32_t at);
  void readLogic(NodeId attribute, NodeId value);
  void readStatus(NodeId attribute, NodeId value);
  void declareSorts(NodeId list);
  void declareFunctions(NodeId list, bool predicates);
  void checkDeclarable(NodeId name, bool sort) const;
  void writeAssertion(NodeId formula);

  const SExprTree &tree;
  std::string body;
  ExpressionWriter expressions;
  EnumeratedSorts enumerated;
  std::string_view declaredStatus;
  bool sawLogic = false;
  bool sawFormula = false;
};

} // namespace Converter
