#pragma once

#include "converter/SExprTree.h"

#include <string>
#include <string_view>
#include <vector>

namespace Converter {

struct Operator;

// Writes SMT-LIB 1.2 formulas, terms and sorts of the tree as SMT-LIB 2.6 text, appending
// to one output string. Terms and formulas need no telling apart: every construct maps
// by its head alone. Uses a work list, so the depth of an expression costs no stack.
class ExpressionWriter {
public:
  ExpressionWriter(const SExprTree &tree, std::string &out) : tree_(tree), out_(out) {}

  void writeExpression(NodeId id);
  void writeSort(NodeId id);

  // Whether some product so far had two factors that are not constants, which 2.6's
  // linear logics reject.
  bool sawNonlinearProduct() const { return nonlinear_; }

private:
  // Either a node still to convert or a text to copy.
  struct Task {
    NodeId node;
    std::string_view text;
  };
  static constexpr NodeId textTask = ~NodeId{0};

  void pushText(std::string_view text) { tasks_.push_back({textTask, text}); }
  void pushNode(NodeId id) { tasks_.push_back({id, {}}); }
  // Pushes " arg" for the elements from..to-1 and then close, so they come out in order.
  void pushArguments(NodeId list, std::uint32_t from, std::uint32_t to, std::string_view close);

  void writeNode(NodeId id);
  void writeAtom(NodeId id);
  void writeList(NodeId id);
  void writeApplication(NodeId list, std::uint32_t count);
  void writeOperator(const Operator &op, NodeId list, std::uint32_t count);
  void writeQuantifier(const Operator &op, NodeId list, std::uint32_t count);
  void writeLet(const Operator &op, NodeId list, std::uint32_t count);
  void writeName(NodeId id);
  bool isConstant(NodeId id) const;

  const SExprTree &tree_;
  std::string &out_;
  std::vector<Task> tasks_;
  std::vector<bool> keptVariables_;
  bool nonlinear_ = false;
};

} // namespace Converter
