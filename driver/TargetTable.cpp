#include "driver/TargetTable.h"

#include "backend/AufliaTarget.h"
#include "cvc5backend/Cvc5Target.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TargetSpec> &table() {
  static std::vector<TargetSpec> rows = {
      {"auflia", SMTBackend::makeAufliaWriter, "an SMT-LIB 1.2 benchmark of logic AUFLIA"},
      {"cvc5", Cvc5Backend::makeCvc5Writer, "an SMT-LIB 2.6 script over cvc5's own theories"},
  };
  return rows;
}

} // namespace

std::span<const TargetSpec> targets() {
  return table();
}

void registerTarget(const TargetSpec &target) {
  if (!findTarget(target.name))
    table().push_back(target);
}

const TargetSpec *findTarget(std::string_view name) {
  for (const TargetSpec &target : table())
    if (target.name == name)
      return &target;
  return nullptr;
}

const TargetSpec &defaultTarget() {
  return table().front();
}

std::string targetNames() {
  std::string names;
  for (const TargetSpec &target : table())
    names += (names.empty() ? "" : "|") + std::string(target.name);
  return names;
}

std::string targetList() {
  std::size_t column = 0;
  for (const TargetSpec &target : table())
    column = std::max(column, target.name.size() + 2);
  std::string list;
  for (const TargetSpec &target : table())
    list += std::string(target.name) + std::string(column - target.name.size(), ' ') +
            std::string(target.summary) + "\n";
  return list;
}
