#include "resolver/LogicVocabulary.h"

#include "resolver/ParseTreeTranslator.h"
#include "theories/LogicFactories.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace Resolver {

namespace {

// Each name with one bit per logic of Theories::logicFactories().
using LogicSet = std::uint32_t;

struct Vocabularies {
  std::unordered_map<std::string, LogicSet> sorts, functions;

  Vocabularies() {
    const auto factories = Theories::logicFactories();
    for (std::size_t logic = 0; logic < factories.size(); ++logic) {
      const LogicSet bit = LogicSet{1} << logic;
      ParseTreeTranslator translator;
      factories[logic].make()->declareAll(translator);
      for (const auto &entry : translator.sortFamilies())
        sorts[entry.first] |= bit;
      for (std::size_t position = 0; position < translator.functions().size(); ++position)
        functions[translator.functions().entry(position).name] |= bit;
    }
  }
};

} // namespace

std::vector<std::string_view> logicsDeclaring(NameKind kind, const std::string &name) {
  static const Vocabularies vocabularies;
  const auto &names = kind == NameKind::Sort ? vocabularies.sorts : vocabularies.functions;
  std::vector<std::string_view> logics;
  auto entry = names.find(name);
  if (entry == names.end())
    return logics;
  const auto factories = Theories::logicFactories();
  for (std::size_t logic = 0; logic < factories.size(); ++logic) {
    if (entry->second & (LogicSet{1} << logic))
      logics.push_back(factories[logic].logic);
  }
  return logics;
}

} // namespace Resolver
