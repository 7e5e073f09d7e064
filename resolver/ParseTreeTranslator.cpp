#include "resolver/ParseTreeTranslator.h"

#include "parser/PrintAbsyn.h"
#include "resolver/Benchmark.h"
#include "resolver/TranslationException.h"

namespace Resolver {

using SMTLibAbsyn::Sort;
using SMTLibAbsyn::Variable;

ParseTreeTranslator::PseudoTerm ParseTreeTranslator::buildMarker;
ParseTreeTranslator::PseudoTerm ParseTreeTranslator::bindMarker;

ParseTreeTranslator::ParseTreeTranslator()
    : ownBenchmark(new Benchmark()), benchmark(ownBenchmark.get()) {}
ParseTreeTranslator::~ParseTreeTranslator() = default;

void ParseTreeTranslator::checkSortNameFree(const std::string &name) const {
  if (sortFamilyTable.count(name))
    throw TranslationException("The sort " + name + " has already been declared");
  if (sortSynonymTable.count(name))
    throw TranslationException("The identifier " + name +
                               " has already been declared as sort synonym");
}

void ParseTreeTranslator::declareSortFamily(const std::string &name,
                                            const CountingPtr<SortCtorFamily> &family,
                                            bool allowRedeclaration) {
  if (!allowRedeclaration)
    checkSortNameFree(name);
  sortFamilyTable.emplace(name, family);
  plainSorts.clear();
}

void ParseTreeTranslator::declareFunctionFamily(const std::string &name,
                                                const CountingPtr<FunctionFamily> &family,
                                                bool allowRedeclaration) {
  auto [families, fresh] = functionFamilies.tryEmplace(name);
  if (!allowRedeclaration && !fresh)
    throw TranslationException("The function " + name + " has already been declared");
  families->append(family);
}

void ParseTreeTranslator::declareSortSynonym(const std::string &name,
                                             const CountingPtr<Sort> &sort) {
  checkSortNameFree(name);
  sortSynonymTable[name] = sort;
  plainSorts.clear();
}

void ParseTreeTranslator::declareLiteralKind(LiteralKind kind, const CountingPtr<Sort> &sort) {
  literalSorts.emplace(kind, sort);
}

void ParseTreeTranslator::indexBinding(const std::string &name, std::size_t position) {
  auto [entry, fresh] = innermostPositions.try_emplace(name, position);
  shadowedPositions.push_back(fresh ? noBinding : entry->second);
  entry->second = position;
}

void ParseTreeTranslator::pushBinding(const std::string &name, const CountingPtr<Sort> &sort) {
  indexBinding(name, scopeNames.size());
  scopeNames.push_back(name);
  scopeSorts.push_back(sort);
}

void ParseTreeTranslator::popBinding() {
  auto entry = innermostPositions.find(scopeNames.back());
  if (shadowedPositions.back() == noBinding)
    innermostPositions.erase(entry);
  else
    entry->second = shadowedPositions.back();
  shadowedPositions.pop_back();
  scopeNames.pop_back();
  scopeSorts.pop_back();
}

CountingPtr<Variable> ParseTreeTranslator::lookupVariable(const std::string &name) const {
  return lookupVariable(name, FunctionTable::hashOf(name));
}

CountingPtr<Variable> ParseTreeTranslator::lookupVariable(const std::string &name,
                                                          std::size_t hash) const {
  // Most applications are outside any binder.
  if (innermostPositions.empty())
    return nullptr;
  auto entry = innermostPositions.find(HashedName{name, hash});
  if (entry == innermostPositions.end())
    return nullptr;
  std::size_t position = entry->second;
  auto index = static_cast<std::int32_t>(scopeNames.size() - 1 - position);
  return new Variable(scopeSorts[position], index);
}

std::string ParseTreeTranslator::describeContext(Visitable *node) {
  return "  in " + printNode(node);
}

} // namespace Resolver
