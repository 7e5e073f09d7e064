#include "resolver/ParseTreeTranslator.h"

#include "parser/ClassicFormHints.h"
#include "parser/PrintAbsyn.h"
#include "resolver/ExactClass.h"

// Forms of SMT-LIB 1.2 that parse here but mean nothing: their symbols are
// undeclared, their attributes ignored. Only the messages look for them.

namespace Resolver {

namespace {

template <class T, class Node> T *exactlyOrNull(Node *node) {
  return node ? asExactly<T>(node) : nullptr;
}

// The name a term applies, when that is a plain symbol.
const std::string *appliedName(Term *term) {
  SymbolRef *reference = nullptr;
  if (auto *application = asExactly<FunctionTerm>(term))
    reference = application->symbolRef;
  else if (auto *nullary = asExactly<NullaryTerm>(term))
    reference = nullary->symbolRef;
  auto *identifierRef = exactlyOrNull<IdentifierRef>(reference);
  auto *symbol = identifierRef ? exactlyOrNull<SymbolIdent>(identifierRef->identifier) : nullptr;
  return symbol ? &symbol->symbol : nullptr;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

// (p E) as :extrafuns declares the predicate: (p E Bool); empty when the
// S-expression is not a name and sorts in parentheses.
std::string predicateDeclaration(SExpr *declaration, std::string &name) {
  auto *list = exactlyOrNull<ParenSExpr>(declaration);
  ListSExpr *elements = list ? list->listSExpr : nullptr;
  auto *symbol = elements ? exactlyOrNull<SymbolSExpr>(elements->sExpr) : nullptr;
  if (!symbol)
    return "";
  name = symbol->symbol;
  std::string text = "(" + name;
  for (ListSExpr *sort = elements->listSExpr; sort; sort = sort->listSExpr)
    text += " " + trimmed(printNode(sort->sExpr));
  return text + " Bool)";
}

} // namespace

std::string ParseTreeTranslator::hintForUndeclared(Term *term) const {
  const std::string *name = appliedName(term);
  if (!name)
    return "";
  if (*name == "iff")
    return ClassicFormHints::iff();
  if (*name == "if_then_else")
    return ClassicFormHints::ifThenElse();
  if (*name == "~")
    return ClassicFormHints::negation();
  if (*name == "flet" || (!name->empty() && (*name)[0] == '$'))
    return ClassicFormHints::flet();
  auto predicate = ignoredPredicates.find(*name);
  if (predicate != ignoredPredicates.end())
    return ClassicFormHints::ignoredPredicate(*name, predicate->second);
  return "";
}

std::string ParseTreeTranslator::hintForIgnored(Attribute *attribute) {
  auto *annotated = asExactly<AnnotationAttribute>(attribute);
  auto *annotation = annotated ? exactlyOrNull<AttrAnnotation>(annotated->annotation) : nullptr;
  if (!annotation || annotation->keyword != ":extrapreds")
    return "";
  auto *parameter = exactlyOrNull<SomeAttrParam>(annotation->attrParam);
  auto *list = parameter ? exactlyOrNull<ParenSExpr>(parameter->sExpr) : nullptr;
  std::string declarations;
  for (ListSExpr *element = list ? list->listSExpr : nullptr; element;
       element = element->listSExpr) {
    std::string name;
    std::string declaration = predicateDeclaration(element->sExpr, name);
    if (declaration.empty())
      continue;
    ignoredPredicates.emplace(name, declaration);
    declarations += (declarations.empty() ? "" : " ") + declaration;
  }
  return ClassicFormHints::extraPreds(declarations.empty() ? "(p E Bool)" : declarations);
}

} // namespace Resolver
