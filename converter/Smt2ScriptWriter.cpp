#include "converter/BenchmarkWriter.h"

#include "converter/Annotations.h"
#include "converter/Quote.h"
#include "converter/Smt2Names.h"
#include "converter/SyntaxError.h"

#include <string>

namespace Converter {

namespace {

std::string describe(const SExprTree &tree, NodeId id) {
  return tree.isList(id) ? std::string("'('") : quoteText(tree.text(id));
}

bool isValueOf(const SExprTree &tree, NodeId id) {
  TokenKind kind = tree.kind(id);
  return kind == TokenKind::UserValue || kind == TokenKind::String;
}

} // namespace

void BenchmarkWriter::write(NodeId benchmark, std::string &out) {
  std::uint32_t count = tree_.childCount(benchmark);
  if (count == 0 || tree_.kind(tree_.child(benchmark, 0)) != TokenKind::Identifier ||
      tree_.text(tree_.child(benchmark, 0)) != "benchmark")
    throw SyntaxError(count == 0 ? tree_.line(benchmark) : tree_.line(tree_.child(benchmark, 0)),
                      "expected '(benchmark'");
  if (count < 2 || tree_.kind(tree_.child(benchmark, 1)) != TokenKind::Identifier)
    throw SyntaxError(count < 2 ? tree_.line(benchmark) : tree_.line(tree_.child(benchmark, 1)),
                      "expected the benchmark's name after '(benchmark'");
  enumerated_ = findEnumeratedSorts(tree_, benchmark);
  for (std::uint32_t i = 2; i < count; ++i)
    i = writeAttribute(benchmark, i);
  if (!sawLogic_)
    throw SyntaxError(tree_.line(benchmark), "the benchmark has no :logic attribute");

  out += "(set-info :smt-lib-version 2.6)\n(set-logic ";
  // Datatypes are in no AUF logic that both solvers know.
  out += !enumerated_.empty()                ? "ALL"
         : expressions_.sawNonlinearProduct() ? "AUFNIA"
                                              : "AUFLIA";
  out += ")\n";
  if (!status_.empty()) {
    out += "(set-info :status ";
    out += status_;
    out += ")\n";
  }
  out += body_;
  out += "(check-sat)\n(exit)\n";
}

std::uint32_t BenchmarkWriter::writeAttribute(NodeId benchmark, std::uint32_t at) {
  NodeId attribute = tree_.child(benchmark, at);
  if (tree_.kind(attribute) != TokenKind::Attribute)
    throw SyntaxError(tree_.line(attribute), "expected an attribute such as :formula, found " +
                                                 describe(tree_, attribute));
  std::string_view name = tree_.text(attribute);
  bool hasValue = at + 1 < tree_.childCount(benchmark);
  NodeId value = hasValue ? tree_.child(benchmark, at + 1) : attribute;
  if (hasValue && tree_.kind(value) == TokenKind::Attribute)
    hasValue = false;

  bool needsList = name == ":extrasorts" || name == ":extrafuns" || name == ":extrapreds";
  bool needsFormula = name == ":assumption" || name == ":formula";
  bool needsName = name == ":logic" || name == ":status";
  if (!needsList && !needsFormula && !needsName) {
    // :notes, :source, :note ... : annotations for people, which solvers ignore.
    return hasValue && isValueOf(tree_, value) ? at + 1 : at;
  }
  if (!hasValue)
    throw SyntaxError(tree_.line(attribute), quoteText(name) + " needs a value");
  if (needsList && !tree_.isList(value))
    throw SyntaxError(tree_.line(value),
                      quoteText(name) + " needs a list, found " + describe(tree_, value));
  if (needsName && tree_.kind(value) != TokenKind::Identifier)
    throw SyntaxError(tree_.line(value),
                      quoteText(name) + " needs a name, found " + describe(tree_, value));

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
      if (sawFormula_)
        throw SyntaxError(tree_.line(attribute), "a second :formula");
      sawFormula_ = true;
    }
    writeAssertion(value);
  }
  return at + 1;
}

void BenchmarkWriter::readLogic(NodeId attribute, NodeId value) {
  if (sawLogic_)
    throw SyntaxError(tree_.line(attribute), "a second :logic");
  sawLogic_ = true;
  if (tree_.text(value) != "AUFLIA")
    throw SyntaxError(tree_.line(value), "unsupported logic " + quoteText(tree_.text(value)) +
                                             ": only AUFLIA is converted");
}

void BenchmarkWriter::readStatus(NodeId attribute, NodeId value) {
  if (!status_.empty())
    throw SyntaxError(tree_.line(attribute), "a second :status");
  std::string_view status = tree_.text(value);
  if (status != "sat" && status != "unsat" && status != "unknown")
    throw SyntaxError(tree_.line(value),
                      "invalid :status " + quoteText(status) + ": expected sat, unsat or unknown");
  status_ = status;
}

// :extrasorts (S1 ... Sn)
void BenchmarkWriter::declareSorts(NodeId list) {
  for (std::uint32_t i = 0; i < tree_.childCount(list); ++i) {
    NodeId sort = tree_.child(list, i);
    checkDeclarable(sort, true);
    auto enumeration = enumerated_.constructors.find(tree_.text(sort));
    if (enumeration != enumerated_.constructors.end()) {
      body_ += "(declare-datatypes ((";
      expressions_.writeSort(sort);
      body_ += " 0)) ((";
      for (std::string_view constructor : enumeration->second) {
        if (constructor != enumeration->second.front())
          body_ += ' ';
        body_ += '(';
        appendIdentifier(body_, constructor);
        body_ += ')';
      }
      body_ += ")))\n";
      continue;
    }
    body_ += "(declare-sort ";
    expressions_.writeSort(sort);
    body_ += " 0)\n";
  }
}

// :extrafuns ((f A1 ... Ak R) ...) with k >= 0, and :extrapreds ((p A1 ... Ak) ...);
// each entry may end with annotations.
void BenchmarkWriter::declareFunctions(NodeId list, bool predicates) {
  for (std::uint32_t i = 0; i < tree_.childCount(list); ++i) {
    NodeId entry = tree_.child(list, i);
    if (!tree_.isList(entry))
      throw SyntaxError(tree_.line(entry), std::string("expected a declaration such as ") +
                                               (predicates ? "(p Int)" : "(f Int Int)") +
                                               ", found " + describe(tree_, entry));
    std::uint32_t count = countBeforeAnnotations(tree_, entry);
    std::uint32_t minCount = predicates ? 1 : 2;
    if (count < minCount)
      throw SyntaxError(tree_.line(entry), predicates
                                               ? "expected a predicate name in the declaration"
                                               : "expected a function name and its sorts");
    NodeId name = tree_.child(entry, 0);
    checkDeclarable(name, false);
    if (enumerated_.constructorNames.count(tree_.text(name)))
      continue; // declared with its datatype
    body_ += "(declare-fun ";
    if (tree_.kind(name) == TokenKind::Identifier)
      appendIdentifier(body_, tree_.text(name));
    else
      appendArithSymbol(body_, tree_.text(name));
    body_ += " (";
    std::uint32_t argumentEnd = predicates ? count : count - 1;
    for (std::uint32_t k = 1; k < argumentEnd; ++k) {
      if (k > 1)
        body_ += ' ';
      expressions_.writeSort(tree_.child(entry, k));
    }
    body_ += ") ";
    if (predicates)
      body_ += "Bool";
    else
      expressions_.writeSort(tree_.child(entry, count - 1));
    body_ += ")\n";
  }
}

void BenchmarkWriter::checkDeclarable(NodeId name, bool sort) const {
  TokenKind kind = tree_.kind(name);
  std::string_view text = tree_.text(name);
  if (kind != TokenKind::Identifier && (sort || kind != TokenKind::ArithSymbol))
    throw SyntaxError(tree_.line(name), std::string("expected a ") + (sort ? "sort" : "function") +
                                            " name, found " + describe(tree_, name));
  if (isSmt1Word(text))
    throw SyntaxError(tree_.line(name),
                      "cannot declare " + quoteText(text) + ": it is a word of SMT-LIB 1.2");
  bool predefined = sort ? text == "Int" || text == "Array"
                         : text == "select" || text == "store" || isPredefinedArithSymbol(text);
  if (predefined)
    throw SyntaxError(tree_.line(name),
                      "cannot declare " + quoteText(text) + ": AUFLIA defines it");
}

void BenchmarkWriter::writeAssertion(NodeId formula) {
  body_ += "(assert ";
  expressions_.writeExpression(formula);
  body_ += ")\n";
}

} // namespace Converter
