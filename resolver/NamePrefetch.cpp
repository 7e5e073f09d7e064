#include "resolver/ParseTreeTranslator.h"

#include "resolver/ExactClass.h"

// The function table is far larger than the caches, so each lookup waits
// for memory, up to three times in a row (slot, entry, family). Loading
// these in rounds over all names of a term or a declaration list first
// lets the waits overlap; the lookups proper then find them loaded.

namespace Resolver {

namespace {

SymbolIdent *plainSymbolOf(SymbolRef *ref) {
  auto *plain = asExactly<IdentifierRef>(ref);
  return plain ? asExactly<SymbolIdent>(plain->identifier) : nullptr;
}

} // namespace

// Keeps the hash in the symbol for the lookup proper.
void ParseTreeTranslator::prefetchName(SymbolIdent *symbol) {
  std::size_t hash = hashOf(*symbol);
  functionFamilies.prefetchSlot(hash);
  prefetchHashes.push_back(hash);
}

void ParseTreeTranslator::prefetchLookups() {
  for (std::size_t hash : prefetchHashes)
    functionFamilies.prefetchEntry(hash);
  for (std::size_t hash : prefetchHashes)
    functionFamilies.prefetchFamily(hash);
  prefetchHashes.clear();
}

void ParseTreeTranslator::prefetchNames(Term *term) {
  prefetchPending.push_back(term);
  while (!prefetchPending.empty()) {
    Term *next = prefetchPending.back();
    prefetchPending.pop_back();
    if (auto *application = asExactly<FunctionTerm>(next)) {
      if (SymbolIdent *symbol = plainSymbolOf(application->symbolRef))
        prefetchName(symbol);
      for (ListTerm *list = application->listTerm; list; list = list->listTerm)
        prefetchPending.push_back(list->term);
    } else if (auto *nullary = asExactly<NullaryTerm>(next)) {
      if (SymbolIdent *symbol = plainSymbolOf(nullary->symbolRef))
        prefetchName(symbol);
    } else if (auto *let = asExactly<LetTerm>(next)) {
      prefetchPending.push_back(let->term);
      for (ListBindingC *list = let->listBindingC; list; list = list->listBindingC)
        prefetchPending.push_back(static_cast<Binding *>(list->bindingC)->term);
    } else if (auto *quantifier = asExactly<QuantifierTerm>(next)) {
      prefetchPending.push_back(quantifier->term);
    } else if (auto *annotated = asExactly<AnnotationTerm>(next)) {
      prefetchPending.push_back(annotated->term);
    }
  }
  prefetchLookups();
}

void ParseTreeTranslator::prefetchNames(ListFunctionDeclC *declarations) {
  for (ListFunctionDeclC *list = declarations; list; list = list->listFunctionDeclC) {
    Identifier *identifier = nullptr;
    if (auto *function = asExactly<FunctionDecl>(list->functionDeclC))
      identifier = function->identifier;
    else if (auto *macro = asExactly<MacroDecl>(list->functionDeclC))
      identifier = macro->identifier;
    if (!identifier)
      continue;
    if (auto *symbol = asExactly<SymbolIdent>(identifier))
      prefetchName(symbol);
  }
  prefetchLookups();
}

} // namespace Resolver
