#pragma once

#include "converter/SExprTree.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Converter {

struct Operator;

// Writes SMT-LIB 1.2 formulas, terms and sorts of the tree as SMT-LIB 2.6 text, appending
// to one output string. Terms and formulas need no telling apart: every construct maps
// by its head alone. Open lists wait on an explicit stack, so depth costs no call stack.
class ExpressionWriter {
public:
  ExpressionWriter(const SExprTree &tree, std::string &out) : tree(tree), out(out) {}

  // A writer for the terms of a pattern: it drops any pattern inside them, so patterns
  // nest at most one level deep.
  static ExpressionWriter forPatternTerms(const SExprTree &tree, std::string &out) {
    ExpressionWriter writer(tree, out);
    writer.translatePatterns = false;
    return writer;
  }

  void writeExpression(NodeId id);
  void writeSort(NodeId id);

  // Whether some product so far had two factors that are not constants, which 2.6's
  // linear logics reject.
  bool sawNonlinearProduct() const { return nonlinearProduct; }

private:
  // An open list whose children are being written, innermost last on frames.
  // Arguments: " child" for each, then ")". IffFold: the children of (iff a b c ...) as
  // the tail of "(= (= a b) c)": a, " b", ") c", then ")". Let: the bound value, then
  // ")) body", then ")". TrueInstead: the one argument of (distinct t) or (= t), written
  // only to be checked, then replaced by "true". Patterned: a quantifier's body as
  // " (! body", then the patterns written ahead (the last of writtenPatterns) and "))".
  enum class FrameKind : std::uint8_t { Arguments, IffFold, Let, TrueInstead, Patterned };
  struct Frame {
    NodeId list;
    NodeId binding; // Let only: the (?v t) list
    std::uint32_t next;
    std::uint32_t end;
    FrameKind kind;
    std::size_t outputMark = 0; // TrueInstead: the output's length before the argument
  };
  static constexpr NodeId kNoNode = ~NodeId{0};

  // Writes what comes before the node's children and opens its frame; returns the node to
  // write in its place when the node stands for one of its children, as (and F) or (t :a).
  NodeId begin(NodeId id);
  NodeId nextChild(Frame &frame);
  void close(const Frame &frame);
  void writeAtom(NodeId id);
  NodeId beginOperator(const Operator &op, NodeId list, std::uint32_t count);
  void beginQuantifier(const Operator &op, NodeId list, std::uint32_t count);
  void beginLet(const Operator &op, NodeId list, std::uint32_t count);
  std::string writePatterns(NodeId list, std::uint32_t count);
  void writeName(NodeId id);
  bool isConstant(NodeId id) const;
  void openArguments(NodeId list, std::uint32_t from, std::uint32_t end) {
    frames.push_back({list, kNoNode, from, end, FrameKind::Arguments});
  }

  const SExprTree &tree;
  std::string &out;
  std::vector<Frame> frames;
  std::vector<bool> keptVariables;
  // The written patterns of the open Patterned frames, innermost last.
  std::vector<std::string> writtenPatterns;
  bool translatePatterns = true;
  bool nonlinearProduct = false;
};

} // namespace Converter
