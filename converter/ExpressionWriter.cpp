#include "converter/ExpressionWriter.h"

#include "converter/Annotations.h"
#include "converter/Operators.h"
#include "converter/Quote.h"
#include "converter/Smt1SyntaxError.h"
#include "converter/Smt2Names.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace Converter {

namespace {

std::string plural(std::uint32_t n) {
  return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

// What a binder must look like, for a binder that does not.
std::string binderMessage(const Operator &op) {
  switch (op.kind) {
  case OperatorKind::Quantifier:
    return "'" + std::string(op.smt1) + "' needs at least one sorted variable and a body";
  case OperatorKind::TermLet:
    return "expected (let (?v term) formula)";
  case OperatorKind::FormulaLet:
    return "expected (flet ($f formula) formula)";
  case OperatorKind::Plain:
  case OperatorKind::Collapsing:
  case OperatorKind::TrueIfOne:
  case OperatorKind::IffFold:
  case OperatorKind::Product:
  case OperatorKind::Constant:
    break;
  }
  return "expected a binder";
}

bool isBinder(const Operator &op) {
  return op.kind == OperatorKind::Quantifier || op.kind == OperatorKind::TermLet ||
         op.kind == OperatorKind::FormulaLet;
}

std::string arityMessage(const Operator &op, std::uint32_t found) {
  std::string expected =
      op.minArgs == op.maxArgs ? plural(op.minArgs) : "at least " + plural(op.minArgs);
  return "'" + std::string(op.smt1) + "' takes " + expected + ", found " + std::to_string(found);
}

bool isName(Smt1TokenKind kind) {
  return kind == Smt1TokenKind::Identifier || kind == Smt1TokenKind::ArithSymbol;
}

} // namespace

void ExpressionWriter::writeExpression(NodeId id) {
  for (NodeId next = id; next != kNoNode;)
    next = begin(next);
  while (!frames.empty()) {
    Frame &frame = frames.back();
    if (frame.next == frame.end) {
      close(frame);
      frames.pop_back();
      continue;
    }
    // begin may push a frame; frame is not used after nextChild.
    for (NodeId next = nextChild(frame); next != kNoNode;)
      next = begin(next);
  }
}

NodeId ExpressionWriter::nextChild(Frame &frame) {
  std::uint32_t i = frame.next++;
  switch (frame.kind) {
  case FrameKind::Arguments:
    out += ' ';
    return tree.child(frame.list, i);
  case FrameKind::IffFold:
    if (i > 1)
      out += i == 2 ? " " : ") ";
    return tree.child(frame.list, i);
  case FrameKind::Let:
    if (i == 0)
      return tree.child(frame.binding, 1);
    out += ")) ";
    return tree.child(frame.list, 2);
  case FrameKind::TrueInstead:
    return tree.child(frame.list, i);
  case FrameKind::Patterned:
    out += " (! ";
    return tree.child(frame.list, i);
  }
  return kNoNode;
}

void ExpressionWriter::close(const Frame &frame) {
  if (frame.kind == FrameKind::Patterned) {
    out += writtenPatterns.back();
    writtenPatterns.pop_back();
    out += "))";
    return;
  }
  if (frame.kind != FrameKind::TrueInstead) {
    out += ')';
    return;
  }
  out.resize(frame.outputMark);
  out += "true";
}

void ExpressionWriter::writeSort(NodeId id) {
  if (tree.kind(id) != Smt1TokenKind::Identifier || isSmt1Word(tree.text(id)))
    throw Smt1SyntaxError(tree.line(id), "expected a sort, found " +
                                             (tree.isList(id) ? "'('" : quoteText(tree.text(id))));
  std::string_view name = tree.text(id);
  if (name == "Array")
    out += "(Array Int Int)";
  else
    appendIdentifier(out, name);
}

void ExpressionWriter::writeAtom(NodeId id) {
  std::string_view text = tree.text(id);
  switch (tree.kind(id)) {
  case Smt1TokenKind::Identifier:
  case Smt1TokenKind::ArithSymbol:
    if (const Operator *op = findOperator(text)) {
      if (isBinder(*op))
        throw Smt1SyntaxError(tree.line(id), binderMessage(*op));
      if (op->minArgs > 0)
        throw Smt1SyntaxError(tree.line(id), arityMessage(*op, 0));
      out += op->smt2;
      return;
    }
    writeName(id);
    return;
  case Smt1TokenKind::TermVariable:
  case Smt1TokenKind::FormulaVariable:
    appendVariable(out, text);
    return;
  case Smt1TokenKind::Numeral:
    appendNumeral(out, text);
    return;
  case Smt1TokenKind::Attribute:
  case Smt1TokenKind::UserValue:
  case Smt1TokenKind::String:
  case Smt1TokenKind::LeftParen:
  case Smt1TokenKind::RightParen:
  case Smt1TokenKind::End:
    break;
  }
  throw Smt1SyntaxError(tree.line(id), "expected a term or formula, found " + quoteText(text));
}

void ExpressionWriter::writeName(NodeId id) {
  if (tree.kind(id) == Smt1TokenKind::Identifier)
    appendIdentifier(out, tree.text(id));
  else
    appendArithSymbol(out, tree.text(id));
}

NodeId ExpressionWriter::begin(NodeId id) {
  if (!tree.isList(id)) {
    writeAtom(id);
    return kNoNode;
  }
  std::uint32_t count = countBeforeAnnotations(tree, id);
  if (count == 0) {
    if (tree.childCount(id) == 0)
      throw Smt1SyntaxError(tree.line(id), "unexpected '()'");
    throw Smt1SyntaxError(tree.line(id), "expected a term or formula before the annotation " +
                                             quoteText(tree.text(tree.child(id, 0))));
  }
  NodeId head = tree.child(id, 0);
  // (t :a {v}), and (p) for a constant: the annotations go, the term stays.
  if (count == 1)
    return head;
  if (!isName(tree.kind(head)))
    throw Smt1SyntaxError(
        tree.line(head), "expected an operator or function name, found " +
                             (tree.isList(head) ? std::string("'('") : quoteText(tree.text(head))));
  if (const Operator *op = findOperator(tree.text(head)))
    return beginOperator(*op, id, count);
  out += '(';
  writeName(head);
  openArguments(id, 1, count);
  return kNoNode;
}

NodeId ExpressionWriter::beginOperator(const Operator &op, NodeId list, std::uint32_t count) {
  std::uint32_t args = count - 1;
  if (op.kind == OperatorKind::Quantifier) {
    beginQuantifier(op, list, count);
    return kNoNode;
  }
  if (op.kind == OperatorKind::TermLet || op.kind == OperatorKind::FormulaLet) {
    beginLet(op, list, count);
    return kNoNode;
  }
  if (args < op.minArgs || args > op.maxArgs)
    throw Smt1SyntaxError(tree.line(list), arityMessage(op, args));
  if (args == 1 && (op.kind == OperatorKind::Collapsing || op.kind == OperatorKind::IffFold ||
                    op.kind == OperatorKind::Product))
    return tree.child(list, 1);
  if (args == 1 && op.kind == OperatorKind::TrueIfOne) {
    frames.push_back({list, kNoNode, 1, 2, FrameKind::TrueInstead, out.size()});
    return kNoNode;
  }
  if (op.kind == OperatorKind::IffFold) {
    for (std::uint32_t i = 1; i < args; ++i)
      out += "(= ";
    frames.push_back({list, kNoNode, 1, count, FrameKind::IffFold});
    return kNoNode;
  }
  if (op.kind == OperatorKind::Product && !nonlinearProduct) {
    std::uint32_t variableFactors = 0;
    for (std::uint32_t i = 1; i < count; ++i)
      variableFactors += isConstant(tree.child(list, i)) ? 0 : 1;
    nonlinearProduct = variableFactors >= 2;
  }
  out += '(';
  out += op.smt2;
  openArguments(list, 1, count);
  return kNoNode;
}

// A numeral, possibly negated with ~ or unary -, in parentheses or annotated: what the
// solvers' linear logics accept as a factor.
bool ExpressionWriter::isConstant(NodeId id) const {
  while (tree.isList(id)) {
    std::uint32_t count = tree.childCount(id);
    for (std::uint32_t i = 0; i < count; ++i)
      if (tree.kind(tree.child(id, i)) == Smt1TokenKind::Attribute)
        count = i;
    if (count == 1) {
      id = tree.child(id, 0);
      continue;
    }
    if (count != 2)
      return false;
    std::string_view head = tree.text(tree.child(id, 0));
    if (tree.kind(tree.child(id, 0)) != Smt1TokenKind::ArithSymbol || (head != "~" && head != "-"))
      return false;
    id = tree.child(id, 1);
  }
  return tree.kind(id) == Smt1TokenKind::Numeral;
}

// (forall (?x S) ... F): every variable in its own parentheses, at least one.
void ExpressionWriter::beginQuantifier(const Operator &op, NodeId list, std::uint32_t count) {
  if (count < 3)
    throw Smt1SyntaxError(tree.line(list), binderMessage(op));
  std::uint32_t variables = count - 2;
  for (std::uint32_t i = 1; i <= variables; ++i) {
    NodeId binding = tree.child(list, i);
    if (!tree.isList(binding) || tree.childCount(binding) != 2 ||
        tree.kind(tree.child(binding, 0)) != Smt1TokenKind::TermVariable)
      throw Smt1SyntaxError(
          tree.line(binding),
          "expected a sorted variable such as (?x Int), found " +
              (tree.isList(binding) ? std::string("'('") : quoteText(tree.text(binding))));
  }
  // Of a name bound twice in one quantifier only the last counts: 2.6 wants each once.
  keptVariables.assign(variables, true);
  auto nameOf = [&](std::uint32_t i) { return tree.text(tree.child(tree.child(list, i + 1), 0)); };
  constexpr std::uint32_t kFewVariables = 16;
  if (variables <= kFewVariables) {
    for (std::uint32_t i = 0; i < variables; ++i)
      for (std::uint32_t j = i + 1; j < variables && keptVariables[i]; ++j)
        keptVariables[i] = nameOf(i) != nameOf(j);
  } else {
    std::unordered_map<std::string_view, std::uint32_t> last;
    last.reserve(variables);
    for (std::uint32_t i = 0; i < variables; ++i)
      last[nameOf(i)] = i;
    for (std::uint32_t i = 0; i < variables; ++i)
      keptVariables[i] = last[nameOf(i)] == i;
  }
  out += '(';
  out += op.smt2;
  out += " (";
  bool first = true;
  for (std::uint32_t i = 0; i < variables; ++i) {
    if (!keptVariables[i])
      continue;
    NodeId binding = tree.child(list, i + 1);
    out += first ? "(" : " (";
    first = false;
    appendVariable(out, tree.text(tree.child(binding, 0)));
    out += ' ';
    writeSort(tree.child(binding, 1));
    out += ')';
  }
  out += ')';
  std::string patterns = translatePatterns ? writePatterns(list, count) : std::string();
  if (patterns.empty()) {
    openArguments(list, count - 1, count);
    return;
  }
  writtenPatterns.push_back(std::move(patterns));
  frames.push_back({list, kNoNode, count - 1, count, FrameKind::Patterned});
}

// Each ":pat {t1 ... tn}" among the annotations after the body becomes
// " :pattern (t1 ... tn)", the form in which solvers take match patterns; an empty one and
// every other annotation are dropped. The terms are read from the user value's text.
std::string ExpressionWriter::writePatterns(NodeId list, std::uint32_t count) {
  std::string written;
  std::uint32_t total = tree.childCount(list);
  for (std::uint32_t i = count; i + 1 < total; ++i) {
    NodeId attribute = tree.child(list, i);
    NodeId value = tree.child(list, i + 1);
    if (tree.kind(attribute) != Smt1TokenKind::Attribute || tree.text(attribute) != ":pat" ||
        tree.kind(value) != Smt1TokenKind::UserValue)
      continue;
    std::string_view braced = tree.text(value);
    std::string text = "(";
    text += braced.substr(1, braced.size() - 2);
    text += "\n)";
    SExprTree terms(text);
    std::string pattern;
    try {
      NodeId termList = parseTopLevelList(text, terms);
      std::uint32_t n = terms.childCount(termList);
      if (n == 0)
        continue;
      ExpressionWriter writer = forPatternTerms(terms, pattern);
      pattern += " :pattern (";
      for (std::uint32_t k = 0; k < n; ++k) {
        if (k > 0)
          pattern += ' ';
        writer.writeExpression(terms.child(termList, k));
      }
      pattern += ')';
      nonlinearProduct = nonlinearProduct || writer.sawNonlinearProduct();
    } catch (const Smt1SyntaxError &e) {
      throw Smt1SyntaxError(tree.line(value) + e.line() - 1,
                            std::string("in the pattern: ") + e.what());
    }
    written += pattern;
  }
  return written;
}

// (let (?v t) F) and (flet ($f G) F): one binding each, which 2.6 writes (let ((v t)) F).
void ExpressionWriter::beginLet(const Operator &op, NodeId list, std::uint32_t count) {
  bool termLet = op.kind == OperatorKind::TermLet;
  Smt1TokenKind variableKind =
      termLet ? Smt1TokenKind::TermVariable : Smt1TokenKind::FormulaVariable;
  NodeId binding = count == 3 ? tree.child(list, 1) : list;
  if (count != 3 || !tree.isList(binding) || tree.childCount(binding) != 2 ||
      tree.kind(tree.child(binding, 0)) != variableKind)
    throw Smt1SyntaxError(tree.line(binding), binderMessage(op));
  out += "(let ((";
  appendVariable(out, tree.text(tree.child(binding, 0)));
  out += ' ';
  frames.push_back({list, binding, 0, 2, FrameKind::Let});
}

} // namespace Converter
