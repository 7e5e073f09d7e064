#include "converter/Smt2ScriptWriter.h"

#include "converter/Annotations.h"
#include "converter/Quote.h"
#include "converter/Smt1SyntaxError.h"
#include "converter/Smt2Names.h"

#include <string>

namespace Converter {

namespace {

std::string describe(const SExprTree &tree, NodeId id) {
  return tree.isList(id) ? std::string("'('") : quoteText(tree.text(id));
}

bool isValueOf(const SExprTree &tree, NodeId id) {
  Smt1TokenKind kind = tree.kind(id);
  return kind == Smt1TokenKind::UserValue || kind == Smt1TokenKind::String;
}

} // namespace

void Smt2ScriptWriter::write(NodeId benchmark, std::string &out) {
  std::uint32_t count = tree.childCount(benchmark);
  if (count == 0 || tree.kind(tree.child(benchmark, 0)) != Smt1TokenKind::Identifier ||
      tree.text(tree.child(benchmark, 0)) != "benchmark")
    throw Smt1SyntaxError(count == 0 ? tree.line(benchmark) : tree.line(tree.child(benchmark, 0)),
                          "expected '(benchmark'");
  if (count < 2 || tree.kind(tree.child(benchmark, 1)) != Smt1TokenKind::Identifier)
    throw Smt1SyntaxError(count < 2 ? tree.line(benchmark) : tree.line(tree.child(benchmark, 1)),
                          "expected the benchmark's name after '(benchmark'");
  enumerated = findEnumeratedSorts(tree, benchmark);
  for (std::uint32_t i = 2; i < count; ++i)
    i = writeAttribute(benchmark, i);
  if (!sawLogic)
    throw Smt1SyntaxError(tree.line(benchmark), "the benchmark has no :logic attribute");

  out += "(set-info :smt-lib-version 2.6)\n(set-logic ";
  // Datatypes are in no AUF logic that both solvers know.
  out += !enumerated.empty() ? "ALL" : expressions.sawNonlinearProduct() ? "AUFNIA" : "AUFLIA";
  out += ")\n";
  if (!declaredStatus.empty()) {
    out += "(set-info :status ";
    out += declaredStatus;
    out += ")\n";
  }
  out += body;
  out += "(check-sat)\n(exit)\n";
}

std::uint32_t Smt2ScriptWriter::writeAttribute(NodeId benchmark, std::uint32_t at) {
  NodeId attribute = tree.child(benchmark, at);
  if (tree.kind(attribute) != Smt1TokenKind::Attribute)
    throw Smt1SyntaxError(tree.line(attribute), "expected an attribute such as :formula, found " +
                                                    describe(tree, attribute));
  std::string_view name = tree.text(attribute);
  bool hasValue = at + 1 < tree.childCount(benchmark);
  NodeId value = hasValue ? tree.child(benchmark, at + 1) : attribute;
  if (hasValue && tree.kind(value) == Smt1TokenKind::Attribute)
    hasValue = false;

  bool needsList = name == ":extrasorts" || name == ":extrafuns" || name == ":extrapreds";
  bool needsFormula = name == ":assumption" || name == ":formula";
  bool needsName = name == ":logic" || name == ":status";
  if (!needsList && !needsFormula && !needsName) {
    // :notes, :source, :note ... : annotations for people, which solvers ignore.
    return hasValue && isValueOf(tree, value) ? at + 1 : at;
  }
  if (!hasValue)
    throw Smt1SyntaxError(tree.line(attribute), quoteText(name) + " needs a value");
  if (needsList && !tree.isList(value))
    throw Smt1SyntaxError(tree.line(value),
                          quoteText(name) + " needs a list, found " + describe(tree, value));
  if (needsName && tree.kind(value) != Smt1TokenKind::Identifier)
    throw Smt1SyntaxError(tree.line(value),
                          quoteText(name) + " needs a name, found " + describe(tree, value));

  if (name == ":logic")
    readLogic(attribute, value);
  else if (name == ":status")
    readStatus(attribute, value);
  else if (name == ":extrasorts")
    declareSorts(value);
  else if (name == ":extrafuns")
    declareFunctions(value, false);
  else if (name == ":extrapreds")
    declareFunctions(value, true);
  else {
    if (name == ":formula") {
      if (sawFormula)
        throw Smt1SyntaxError(tree.line(attribute), "a second :formula");
      sawFormula = true;
    }
    writeAssertion(value);
  }
  return at + 1;
}

void Smt2ScriptWriter::readLogic(NodeId attribute, NodeId value) {
  if (sawLogic)
    throw Smt1SyntaxError(tree.line(attribute), "a second :logic");
  sawLogic = true;
  if (tree.text(value) != "AUFLIA")
    throw Smt1SyntaxError(tree.line(value), "unsupported logic " + quoteText(tree.text(value)) +
                                                ": only AUFLIA is converted");
}

void Smt2ScriptWriter::readStatus(NodeId attribute, NodeId value) {
  if (!declaredStatus.empty())
    throw Smt1SyntaxError(tree.line(attribute), "a second :status");
  std::string_view status = tree.text(value);
  if (status != "sat" && status != "unsat" && status != "unknown")
    throw Smt1SyntaxError(tree.line(value), "invalid :status " + quoteText(status) +
                                                ": expected sat, unsat or unknown");
  declaredStatus = status;
}

// :extrasorts (S1 ... Sn)
void Smt2ScriptWriter::declareSorts(NodeId list) {
  for (std::uint32_t i = 0; i < tree.childCount(list); ++i) {
    NodeId sort = tree.child(list, i);
    checkDeclarable(sort, true);
    auto enumeration = enumerated.constructors.find(tree.text(sort));
    if (enumeration != enumerated.constructors.end()) {
      body += "(declare-datatypes ((";
      expressions.writeSort(sort);
      body += " 0)) ((";
      for (std::string_view constructor : enumeration->second) {
        if (constructor != enumeration->second.front())
          body += ' ';
        body += '(';
        appendIdentifier(body, constructor);
        body += ')';
      }
      body += ")))\n";
      continue;
    }
    body += "(declare-sort ";
    expressions.writeSort(sort);
    body += " 0)\n";
  }
}

// :extrafuns ((f A1 ... Ak R) ...) with k >= 0, and :extrapreds ((p A1 ... Ak) ...);
// each entry may end with annotations.
void Smt2ScriptWriter::declareFunctions(NodeId list, bool predicates) {
  for (std::uint32_t i = 0; i < tree.childCount(list); ++i) {
    NodeId entry = tree.child(list, i);
    if (!tree.isList(entry))
      throw Smt1SyntaxError(tree.line(entry), std::string("expected a declaration such as ") +
                                                  (predicates ? "(p Int)" : "(f Int Int)") +
                                                  ", found " + describe(tree, entry));
    std::uint32_t count = countBeforeAnnotations(tree, entry);
    std::uint32_t minCount = predicates ? 1 : 2;
    if (count < minCount)
      throw Smt1SyntaxError(tree.line(entry), predicates
                                                  ? "expected a predicate name in the declaration"
                                                  : "expected a function name and its sorts");
    NodeId name = tree.child(entry, 0);
    checkDeclarable(name, false);
    if (enumerated.constructorNames.count(tree.text(name)))
      continue; // declared with its datatype
    body += "(declare-fun ";
    if (tree.kind(name) == Smt1TokenKind::Identifier)
      appendIdentifier(body, tree.text(name));
    else
      appendArithSymbol(body, tree.text(name));
    body += " (";
    std::uint32_t argumentEnd = predicates ? count : count - 1;
    for (std::uint32_t k = 1; k < argumentEnd; ++k) {
      if (k > 1)
        body += ' ';
      expressions.writeSort(tree.child(entry, k));
    }
    body += ") ";
    if (predicates)
      body += "Bool";
    else
      expressions.writeSort(tree.child(entry, count - 1));
    body += ")\n";
  }
}

void Smt2ScriptWriter::checkDeclarable(NodeId name, bool sort) const {
  Smt1TokenKind kind = tree.kind(name);
  std::string_view text = tree.text(name);
  if (kind != Smt1TokenKind::Identifier && (sort || kind != Smt1TokenKind::ArithSymbol))
    throw Smt1SyntaxError(tree.line(name), std::string("expected a ") +
                                               (sort ? "sort" : "function") + " name, found " +
                                               describe(tree, name));
  if (isSmt1Word(text))
    throw Smt1SyntaxError(tree.line(name),
                          "cannot declare " + quoteText(text) + ": it is a word of SMT-LIB 1.2");
  bool predefined = sort ? text == "Int" || text == "Array"
                         : text == "select" || text == "store" || isPredefinedArithSymbol(text);
  if (predefined)
    throw Smt1SyntaxError(tree.line(name),
                          "cannot declare " + quoteText(text) + ": AUFLIA defines it");
}

void Smt2ScriptWriter::writeAssertion(NodeId formula) {
  body += "(assert ";
  expressions.writeExpression(formula);
  body += ")\n";
}

} // namespace Converter
