#include "resolver/ParseTreeTranslator.h"

#include "resolver/ExactClass.h"
#include "resolver/TranslationException.h"

#include <functional>

namespace Resolver {

using SMTLibAbsyn::IndexedIdentifier;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;

namespace {

// "The symbol f with argument sorts (Int Bool) and result sort Bool is not
// declared", each part present only where it applies.
std::string undeclaredSymbolMessage(const IndexedIdentifier &id,
                                    const CountingPtr<Sort> &expectedSort,
                                    const ParseTreeTranslator::Sorts &argSorts) {
  std::string message = "The symbol " + id.toString();
  if (!argSorts.empty()) {
    message += " with argument sorts (";
    for (std::size_t i = 0; i < argSorts.size(); ++i) {
      if (i > 0)
        message += ' ';
      message += argSorts[i]->toString();
    }
    message += ')';
  }
  if (expectedSort) {
    message += argSorts.empty() ? " of " : " and result ";
    message += "sort " + expectedSort->toString();
  }
  return message + " is not declared";
}

// "kind 1 is decimal literals, such as 1.5": the number alone says little.
std::string literalKindLine(LiteralKind kind) {
  struct Named {
    const char *name;
    const char *example;
  };
  static constexpr Named named[] = {
      {"numeral", "42"},     {"decimal", "1.5"},     {"hexadecimal", "#hexFF"},
      {"binary", "#bin101"}, {"string", "\"text\""},
  };
  const Named &of = named[static_cast<std::size_t>(kind)];
  return "kind " + std::to_string(static_cast<int>(kind)) + " is " + of.name +
         " literals, such as " + of.example + ": only numerals have a sort";
}

std::string arityMessage(const SortCtor &ctor) {
  return "The sort constructor " + ctor.name.toString() + " needs to receive " +
         std::to_string(ctor.arity) + " arguments";
}

} // namespace

CountingPtr<SortCtor> ParseTreeTranslator::lookupSortCtor(const IndexedIdentifier &id) const {
  CountingPtr<SortCtor> found;
  auto [first, last] = sortFamilyTable.equal_range(id.name);
  for (auto entry = first; entry != last; ++entry) {
    CountingPtr<SortCtor> ctor;
    try {
      ctor = entry->second->resolve(id.indices);
    } catch (const NoSuchSymbolException &) {
      continue;
    }
    if (found)
      throw AmbiguityException("More than one declaration exists for the sort " + id.toString());
    found = ctor;
  }
  if (!found) {
    NoSuchSymbolException error("The sort " + id.toString() + " is not declared");
    if (first == last && !sortSynonymTable.count(id.name))
      hintUndeclaredSort(error, id.name);
    throw error;
  }
  return found;
}

CountingPtr<Sort> ParseTreeTranslator::lookupSortSynonym(const IndexedIdentifier &id) const {
  auto synonym = id.indices.empty() ? sortSynonymTable.find(id.name) : sortSynonymTable.end();
  if (synonym == sortSynonymTable.end())
    throw NoSuchSymbolException("The sort synonym " + id.toString() + " is not declared");
  return synonym->second;
}

CountingPtr<Sort> ParseTreeTranslator::lookupLiteralSort(LiteralKind kind) const {
  auto entry = literalSorts.find(kind);
  if (entry == literalSorts.end()) {
    NoSuchSymbolException error("Literals of the kind " +
                                std::to_string(static_cast<int>(kind)) + " are not declared");
    error.addNote(literalKindLine(kind));
    throw error;
  }
  return entry->second;
}

CountingPtr<RefCounted> ParseTreeTranslator::resolveSymbol(const IndexedIdentifier &id,
                                                           const CountingPtr<Sort> &expectedSort,
                                                           const Sorts &argSorts) const {
  return resolveName(id.name, FunctionTable::hashOf(id.name), &id, expectedSort, argSorts);
}

CountingPtr<RefCounted> ParseTreeTranslator::resolveSymbol(const SymbolIdent &symbol,
                                                           const CountingPtr<Sort> &expectedSort,
                                                           const Sorts &argSorts) const {
  return resolveName(symbol.symbol, FunctionTable::hashOf(symbol.symbol), nullptr, expectedSort,
                     argSorts);
}

// indexed is null for a plain symbol: an identifier is made only for a
// message.
CountingPtr<RefCounted> ParseTreeTranslator::resolveName(const std::string &name, std::size_t hash,
                                                         const IndexedIdentifier *indexed,
                                                         const CountingPtr<Sort> &expectedSort,
                                                         const Sorts &argSorts) const {
  static const FunctionFamily::Indices noIndices;
  const FunctionFamily::Indices &indices = indexed ? indexed->indices : noIndices;
  auto identifier = [&] { return indexed ? *indexed : IndexedIdentifier(name); };
  if (indices.empty()) {
    if (CountingPtr<SMTLibAbsyn::Variable> variable = lookupVariable(name, hash)) {
      if (!argSorts.empty())
        throw TranslationException("Variable " + name + " cannot receive arguments");
      return variable;
    }
  }
  CountingPtr<MonoFunction> found;
  const FamilyList *families = functionFamilies.find(name, hash);
  if (!families)
    throw NoSuchSymbolException(undeclaredSymbolMessage(identifier(), expectedSort, argSorts));
  for (std::size_t position = 0; position < families->size(); ++position) {
    const CountingPtr<FunctionFamily> &family = (*families)[position];
    CountingPtr<MonoFunction> instance;
    try {
      instance = expectedSort ? family->resolve(indices, expectedSort, argSorts)
                              : family->resolve(indices, argSorts);
    } catch (const NoSuchSymbolException &) {
      continue;
    }
    if (found)
      throw AmbiguityException("More than one declaration exists for " + identifier().toString());
    found = instance;
  }
  if (!found)
    throw NoSuchSymbolException(undeclaredSymbolMessage(identifier(), expectedSort, argSorts));
  return found;
}

IndexedIdentifier ParseTreeTranslator::translateIdentifier(Identifier *identifier) const {
  if (auto *indexed = asExactly<IndexIdent>(identifier)) {
    std::vector<std::string> indices;
    for (ListIndexC *list = indexed->listIndexC; list; list = list->listIndexC)
      indices.push_back(static_cast<Index *>(list->indexC)->numeral);
    return IndexedIdentifier(indexed->symbol, std::move(indices));
  }
  return IndexedIdentifier(static_cast<SymbolIdent *>(identifier)->symbol);
}

CountingPtr<Sort> ParseTreeTranslator::translateSort(::Sort *sort) const {
  if (auto *composite = asExactly<CompositeSort>(sort)) {
    CountingPtr<SortCtor> ctor = lookupSortCtor(translateIdentifier(composite->identifier));
    Sort::Args args;
    for (ListSort *list = composite->listSort; list; list = list->listSort)
      args.push_back(translateSort(list->sort));
    if (args.size() != static_cast<std::size_t>(ctor->arity))
      throw TranslationException(arityMessage(*ctor));
    return sharedSort(ctor, std::move(args));
  }
  Identifier *identifier = static_cast<IdentSort *>(sort)->identifier;
  // A plain symbol's answer is kept in plainSorts.
  auto *remembered = asExactly<SymbolIdent>(identifier);
  if (remembered) {
    auto known = plainSorts.find(remembered->symbol);
    if (known != plainSorts.end())
      return known->second;
  }
  IndexedIdentifier id = translateIdentifier(identifier);
  // A synonym takes precedence over a constructor of the same name.
  if (id.indices.empty()) {
    auto synonym = sortSynonymTable.find(id.name);
    if (synonym != sortSynonymTable.end()) {
      if (remembered)
        plainSorts.emplace(id.name, synonym->second);
      return synonym->second;
    }
  }
  CountingPtr<SortCtor> ctor = lookupSortCtor(id);
  if (ctor->arity != 0)
    throw TranslationException(arityMessage(*ctor));
  CountingPtr<Sort> result = sharedSort(ctor, {});
  if (remembered)
    plainSorts.emplace(id.name, result);
  return result;
}

std::size_t
ParseTreeTranslator::SortKeyHash::operator()(const std::vector<const void *> &key) const {
  std::size_t hash = key.size();
  for (const void *address : key)
    hash = (hash ^ std::hash<const void *>()(address)) * 0x9e3779b97f4a7c15u + (hash >> 31);
  return hash;
}

CountingPtr<Sort> ParseTreeTranslator::sharedSort(const CountingPtr<SortCtor> &ctor,
                                                  Sorts args) const {
  std::vector<const void *> key;
  key.reserve(args.size() + 1);
  key.push_back(ctor.get());
  for (const auto &arg : args)
    key.push_back(arg.get());
  auto [entry, fresh] = builtSorts.try_emplace(std::move(key));
  if (fresh)
    entry->second = Sort::make(ctor, std::move(args));
  return entry->second;
}

} // namespace Resolver
