#include "resolver/ParseTreeTranslator.h"

#include "resolver/Benchmark.h"
#include "resolver/LogicVocabulary.h"
#include "resolver/NearestName.h"
#include "resolver/TranslationException.h"
#include "theories/LogicFactories.h"

#include <algorithm>
#include <cctype>

// Hints that say how to fix an undeclared name or an unsupported logic.
// They are worked out only where the error is final, once per run, so a
// scan over every declared name costs no more than reading them did.

namespace Resolver {

using SMTLibAbsyn::IndexedIdentifier;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

namespace {

// Exchanging two arguments is tried for every pair, and each try resolves
// the name again: only for applications of a few arguments, as every
// operation that cares about order has.
constexpr std::size_t mostArgumentsToExchange = 8;

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string_view> &names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0)
      text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// A minus sign glued to a numeral, which reads as one symbol.
bool isNegativeNumeral(const std::string &name) {
  return name.size() > 1 && name[0] == '-' && std::all_of(name.begin() + 1, name.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c));
         });
}

std::string sortList(const ParseTreeTranslator::Sorts &sorts) {
  std::string text = "(";
  for (std::size_t i = 0; i < sorts.size(); ++i)
    text += (i > 0 ? " " : "") + sorts[i]->toString();
  return text + ")";
}

// Names the logics that declare name, when the benchmark's does not.
std::string otherLogicsHint(NameKind kind, const std::string &name, const std::string &logic) {
  std::vector<std::string_view> logics = logicsDeclaring(kind, name);
  std::erase(logics, std::string_view(logic));
  if (logics.empty())
    return "";
  std::string text = name;
  switch (kind) {
  case NameKind::Sort:
    text += " is a sort of the logic";
    break;
  case NameKind::Function:
    text += " is an operation of the logic";
    break;
  }
  text += (logics.size() > 1 ? "s " : " ") + listed(logics);
  return logic.empty() ? text : text + ", not of " + logic;
}

std::string didYouMean(const NearestName &nearest) {
  return nearest.nearest().empty() ? "" : "did you mean " + nearest.nearest() + "?";
}

void addHintIfAny(TranslationException &error, const std::string &hint) {
  if (!hint.empty())
    error.addHint(hint);
}

} // namespace

void ParseTreeTranslator::hintUndeclaredSymbol(TranslationException &error,
                                               const IndexedIdentifier &id,
                                               const CountingPtr<Sort> &expectedSort,
                                               const Sorts &argSorts) const {
  if (functionFamilies.find(id.name)) {
    addHintIfAny(error, exchangedArgumentsHint(id, expectedSort, argSorts));
    return;
  }
  if (argSorts.empty() && isNegativeNumeral(id.name)) {
    error.addHint("there are no negative literals: write (- " + id.name.substr(1) + ")");
    return;
  }
  // An operation of another logic is meant rather than a near name here.
  std::string otherLogics = otherLogicsHint(NameKind::Function, id.name, benchmark->logic);
  if (!otherLogics.empty()) {
    error.addHint(otherLogics);
    return;
  }
  // Of equally near names, one that takes these arguments is preferred.
  NearestName nearest(id.name);
  for (std::size_t position = 0; position < functionFamilies.size(); ++position) {
    const std::string &candidate = functionFamilies.entry(position).name;
    nearest.offer(candidate, [&] {
      try {
        resolveSymbol(IndexedIdentifier(candidate, id.indices), expectedSort, argSorts);
        return true;
      } catch (const TranslationException &) {
        return false;
      }
    });
  }
  const bool variableFits = argSorts.empty() && !expectedSort && id.indices.empty();
  for (const std::string &variable : scopeNames)
    nearest.offer(variable, [&] { return variableFits; });
  addHintIfAny(error, didYouMean(nearest));
}

std::string ParseTreeTranslator::exchangedArgumentsHint(const IndexedIdentifier &id,
                                                        const CountingPtr<Sort> &expectedSort,
                                                        const Sorts &argSorts) const {
  const std::size_t count = argSorts.size();
  if (count < 2 || count > mostArgumentsToExchange)
    return "";
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      if (argSorts[i]->equals(argSorts[j]))
        continue;
      Sorts exchanged = argSorts;
      std::swap(exchanged[i], exchanged[j]);
      CountingPtr<RefCounted> resolved;
      try {
        resolved = resolveSymbol(id, expectedSort, exchanged);
      } catch (const TranslationException &) {
        continue;
      }
      // A name with families and arguments resolves to a function.
      auto *function = static_cast<MonoFunction *>(resolved.get());
      std::string which = count == 2 ? "the two arguments in the other order"
                                     : "arguments " + std::to_string(i + 1) + " and " +
                                           std::to_string(j + 1) + " exchanged";
      return id.toString() + " fits with " + which + ": its argument sorts are " +
             sortList(function->argSorts);
    }
  }
  return "";
}

void ParseTreeTranslator::hintUndeclaredSort(TranslationException &error,
                                             const std::string &name) const {
  std::string otherLogics = otherLogicsHint(NameKind::Sort, name, benchmark->logic);
  if (!otherLogics.empty()) {
    error.addHint(otherLogics);
    return;
  }
  NearestName nearest(name);
  for (const auto &entry : sortFamilyTable)
    nearest.offer(entry.first);
  for (const auto &entry : sortSynonymTable)
    nearest.offer(entry.first);
  addHintIfAny(error, didYouMean(nearest));
}

void ParseTreeTranslator::hintUnsupportedLogic(TranslationException &error,
                                               const std::string &value) {
  std::vector<std::string_view> logics;
  // Names are case-sensitive, which a benchmark from elsewhere may not know.
  NearestName nearest(value, LetterCase::Folded);
  for (const Theories::LogicFactory &factory : Theories::logicFactories()) {
    logics.push_back(factory.logic);
    nearest.offer(factory.logic);
  }
  error.addHint("the supported logics are " + listed(logics));
  addHintIfAny(error, didYouMean(nearest));
}

} // namespace Resolver
