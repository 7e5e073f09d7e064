#include "converter/ExpressionWriter.h"

#include "converter/Annotations.h"
#include "converter/Operators.h"
#include "converter/Quote.h"
#include "converter/Smt2Names.h"
#include "converter/SyntaxError.h"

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

bool isName(TokenKind kind) {
  return kind == TokenKind::Identifier || kind == TokenKind::ArithSymbol;
}

} // namespace

void ExpressionWriter::writeExpression(NodeId id) {
  for (NodeId next = id; next != noNode;)
    next = begin(next);
  while (!frames_.empty()) {
    Frame &frame = frames_.back();
    if (frame.next == frame.end) {
      close(frame);
      frames_.pop_back();
      continue;
    }
    // begin may push a frame; frame is not used after nextChild.
    for (NodeId next = nextChild(frame); next != noNode;)
      next = begin(next);
  }
}

NodeId ExpressionWriter::nextChild(Frame &frame) {
  std::uint32_t i = frame.next++;
  switch (frame.kind) {
  case FrameKind::Arguments:
    out_ += ' ';
    return tree_.child(frame.list, i);
  case FrameKind::IffFold:
    if (i > 1)
      out_ += i == 2 ? " " : ") ";
    return tree_.child(frame.list, i);
  case FrameKind::Let:
    if (i == 0)
      return tree_.child(frame.binding, 1);
    out_ += ")) ";
    return tree_.child(frame.list, 2);
  case FrameKind::TrueInstead:
    return tree_.child(frame.list, i);
  case FrameKind::Patterned:
    out_ += " (! ";
    return tree_.child(frame.list, i);
  }
  return noNode;
}

void ExpressionWriter::close(const Frame &frame) {
  if (frame.kind == FrameKind::Patterned) {
    out_ += patterns_.back();
    patterns_.pop_back();
    out_ += "))";
    return;
  }
  if (frame.kind != FrameKind::TrueInstead) {
    out_ += ')';
    return;
  }
  out_.resize(frame.outputMark);
  out_ += "true";
}

void ExpressionWriter::writeSort(NodeId id) {
  if (tree_.kind(id) != TokenKind::Identifier || isSmt1Word(tree_.text(id)))
    throw SyntaxError(tree_.line(id), "expected a sort, found " +
                                          (tree_.isList(id) ? "'('" : quoteText(tree_.text(id))));
  std::string_view name = tree_.text(id);
  if (name == "Array")
    out_ += "(Array Int Int)";
  else
    appendIdentifier(out_, name);
}

void ExpressionWriter::writeAtom(NodeId id) {
  std::string_view text = tree_.text(id);
  switch (tree_.kind(id)) {
  case TokenKind::Identifier:
  case TokenKind::ArithSymbol:
    if (const Operator *op = findOperator(text)) {
      if (isBinder(*op))
        throw SyntaxError(tree_.line(id), binderMessage(*op));
      if (op->minArgs > 0)
        throw SyntaxError(tree_.line(id), arityMessage(*op, 0));
      out_ += op->smt2;
      return;
    }
    writeName(id);
    return;
  case TokenKind::TermVariable:
  case TokenKind::FormulaVariable:
    appendVariable(out_, text);
    return;
  case TokenKind::Numeral:
    appendNumeral(out_, text);
    return;
  case TokenKind::Attribute:
  case TokenKind::UserValue:
  case TokenKind::String:
  case TokenKind::LeftParen:
  case TokenKind::RightParen:
  case TokenKind::End:
    break;
  }
  throw SyntaxError(tree_.line(id), "expected a term or formula, found " + quoteText(text));
}

void ExpressionWriter::writeName(NodeId id) {
  if (tree_.kind(id) == TokenKind::Identifier)
    appendIdentifier(out_, tree_.text(id));
  else
    appendArithSymbol(out_, tree_.text(id));
}

NodeId ExpressionWriter::begin(NodeId id) {
  if (!tree_.isList(id)) {
    writeAtom(id);
    return noNode;
  }
  std::uint32_t count = countBeforeAnnotations(tree_, id);
  if (count == 0) {
    if (tree_.childCount(id) == 0)
      throw SyntaxError(tree_.line(id), "unexpected '()'");
    throw SyntaxError(tree_.line(id), "expected a term or formula before the annotation " +
                                          quoteText(tree_.text(tree_.child(id, 0))));
  }
  NodeId head = tree_.child(id, 0);
  // (t :a {v}), and (p) for a constant: the annotations go, the term stays.
  if (count == 1)
    return head;
  if (!isName(tree_.kind(head)))
    throw SyntaxError(tree_.line(head),
                      "expected an operator or function name, found " +
                          (tree_.isList(head) ? std::string("'('") : quoteText(tree_.text(head))));
  if (const Operator *op = findOperator(tree_.text(head)))
    return beginOperator(*op, id, count);
  out_ += '(';
  writeName(head);
  openArguments(id, 1, count);
  return noNode;
}

NodeId ExpressionWriter::beginOperator(const Operator &op, NodeId list, std::uint32_t count) {
  std::uint32_t args = count - 1;
  if (op.kind == OperatorKind::Quantifier) {
    beginQuantifier(op, list, count);
    return noNode;
  }
  if (op.kind == OperatorKind::TermLet || op.kind == OperatorKind::FormulaLet) {
    beginLet(op, list, count);
    return noNode;
  }
  if (args < op.minArgs || args > op.maxArgs)
    throw SyntaxError(tree_.line(list), arityMessage(op, args));
  if (args == 1 && (op.kind == OperatorKind::Collapsing || op.kind == OperatorKind::IffFold ||
                    op.kind == OperatorKind::Product))
    return tree_.child(list, 1);
  if (args == 1 && op.kind == OperatorKind::TrueIfOne) {
    frames_.push_back({list, noNode, 1, 2, FrameKind::TrueInstead, out_.size()});
    return noNode;
  }
  if (op.kind == OperatorKind::IffFold) {
    for (std::uint32_t i = 1; i < args; ++i)
      out_ += "(= ";
    frames_.push_back({list, noNode, 1, count, FrameKind::IffFold});
    return noNode;
  }
  if (op.kind == OperatorKind::Product && !nonlinear_) {
    std::uint32_t variableFactors = 0;
    for (std::uint32_t i = 1; i < count; ++i)
      variableFactors += isConstant(tree_.child(list, i)) ? 0 : 1;
    nonlinear_ = variableFactors >= 2;
  }
  out_ += '(';
  out_ += op.smt2;
  openArguments(list, 1, count);
  return noNode;
}

// A numeral, possibly negated with ~ or unary -, in parentheses or annotated: what the
// solvers' linear logics accept as a factor.
bool ExpressionWriter::isConstant(NodeId id) const {
  while (tree_.isList(id)) {
    std::uint32_t count = tree_.childCount(id);
    for (std::uint32_t i = 0; i < count; ++i)
      if (tree_.kind(tree_.child(id, i)) == TokenKind::Attribute)
        count = i;
    if (count == 1) {
      id = tree_.child(id, 0);
      continue;
    }
    if (count != 2)
      return false;
    std::string_view head = tree_.text(tree_.child(id, 0));
    if (tree_.kind(tree_.child(id, 0)) != TokenKind::ArithSymbol || (head != "~" && head != "-"))
      return false;
    id = tree_.child(id, 1);
  }
  return tree_.kind(id) == TokenKind::Numeral;
}

// (forall (?x S) ... F): every variable in its own parentheses, at least one.
void ExpressionWriter::beginQuantifier(const Operator &op, NodeId list, std::uint32_t count) {
  if (count < 3)
    throw SyntaxError(tree_.line(list), binderMessage(op));
  std::uint32_t variables = count - 2;
  for (std::uint32_t i = 1; i <= variables; ++i) {
    NodeId binding = tree_.child(list, i);
    if (!tree_.isList(binding) || tree_.childCount(binding) != 2 ||
        tree_.kind(tree_.child(binding, 0)) != TokenKind::TermVariable)
      throw SyntaxError(
          tree_.line(binding),
          "expected a sorted variable such as (?x Int), found " +
              (tree_.isList(binding) ? std::string("'('") : quoteText(tree_.text(binding))));
  }
  // Of a name bound twice in one quantifier only the last counts: 2.6 wants each once.
  keptVariables_.assign(variables, true);
  auto nameOf = [&](std::uint32_t i) {
    return tree_.text(tree_.child(tree_.child(list, i + 1), 0));
  };
  constexpr std::uint32_t fewVariables = 16;
  if (variables <= fewVariables) {
    for (std::uint32_t i = 0; i < variables; ++i)
      for (std::uint32_t j = i + 1; j < variables && keptVariables_[i]; ++j)
        keptVariables_[i] = nameOf(i) != nameOf(j);
  } else {
    std::unordered_map<std::string_view, std::uint32_t> last;
    last.reserve(variables);
    for (std::uint32_t i = 0; i < variables; ++i)
      last[nameOf(i)] = i;
    for (std::uint32_t i = 0; i < variables; ++i)
      keptVariables_[i] = last[nameOf(i)] == i;
  }
  out_ += '(';
  out_ += op.smt2;
  out_ += " (";
  bool first = true;
  for (std::uint32_t i = 0; i < variables; ++i) {
    if (!keptVariables_[i])
      continue;
    NodeId binding = tree_.child(list, i + 1);
    out_ += first ? "(" : " (";
    first = false;
    appendVariable(out_, tree_.text(tree_.child(binding, 0)));
    out_ += ' ';
    writeSort(tree_.child(binding, 1));
    out_ += ')';
  }
  out_ += ')';
  std::string patterns = translatePatterns_ ? writePatterns(list, count) : std::string();
  if (patterns.empty()) {
    openArguments(list, count - 1, count);
    return;
  }
  patterns_.push_back(std::move(patterns));
  frames_.push_back({list, noNode, count - 1, count, FrameKind::Patterned});
}

// Each ":pat {t1 ... tn}" among the annotations after the body becomes
// " :pattern (t1 ... tn)", the form in which solvers take match patterns; an empty one and
// every other annotation are dropped. The terms are read from the user value's text.
std::string ExpressionWriter::writePatterns(NodeId list, std::uint32_t count) {
  std::string written;
  std::uint32_t total = tree_.childCount(list);
  for (std::uint32_t i = count; i + 1 < total; ++i) {
    NodeId attribute = tree_.child(list, i);
    NodeId value = tree_.child(list, i + 1);
    if (tree_.kind(attribute) != TokenKind::Attribute || tree_.text(attribute) != ":pat" ||
        tree_.kind(value) != TokenKind::UserValue)
      continue;
    std::string_view braced = tree_.text(value);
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
      nonlinear_ = nonlinear_ || writer.sawNonlinearProduct();
    } catch (const SyntaxError &e) {
      throw SyntaxError(tree_.line(value) + e.line() - 1,
                        std::string("in the pattern: ") + e.what());
    }
    written += pattern;
  }
  return written;
}

// (let (?v t) F) and (flet ($f G) F): one binding each, which 2.6 writes (let ((v t)) F).
void ExpressionWriter::beginLet(const Operator &op, NodeId list, std::uint32_t count) {
  bool termLet = op.kind == OperatorKind::TermLet;
  TokenKind variableKind = termLet ? TokenKind::TermVariable : TokenKind::FormulaVariable;
  NodeId binding = count == 3 ? tree_.child(list, 1) : list;
  if (count != 3 || !tree_.isList(binding) || tree_.childCount(binding) != 2 ||
      tree_.kind(tree_.child(binding, 0)) != variableKind)
    throw SyntaxError(tree_.line(binding), binderMessage(op));
  out_ += "(let ((";
  appendVariable(out_, tree_.text(tree_.child(binding, 0)));
  out_ += ' ';
  frames_.push_back({list, binding, 0, 2, FrameKind::Let});
}

} // namespace Converter
