#include "model/Model.h"

namespace Models {

SortKey keyOf(const SMTLibAbsyn::Sort &sort) {
  return sort.toString();
}

const Value *FunctionTable::at(const std::vector<Value> &args) const {
  auto found = entries.find(args);
  if (found != entries.end())
    return &found->second;
  return fallback ? &*fallback : nullptr;
}

namespace {

template <class Table>
const typename Table::mapped_type *findIn(const Table &table, const std::string &key) {
  auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

} // namespace

const Value *Model::constant(const std::string &name) const {
  return findIn(constants, name);
}

const Value *Model::call(const std::string &name, const std::vector<Value> &args) const {
  const FunctionTable *table = findIn(functions, name);
  return table ? table->at(args) : nullptr;
}

std::optional<std::int64_t> Model::universe(const SortKey &sort) const {
  const std::int64_t *size = findIn(universes, sort);
  if (!size)
    return std::nullopt;
  return *size;
}

const Value *Model::head(const SortKey &listSort) const {
  return findIn(headOfNil, listSort);
}

const Value *Model::tail(const SortKey &listSort) const {
  return findIn(tailOfNil, listSort);
}

const Value *Model::nth(const SortKey &listSort, const Value &list, const Value &index) const {
  const FunctionTable *table = findIn(nthOutside, listSort);
  return table ? table->at({list, index}) : nullptr;
}

const Value *Model::apply(const SortKey &mapSort, const Value &map, const Value &key) const {
  const FunctionTable *table = findIn(applyOutside, mapSort);
  return table ? table->at({map, key}) : nullptr;
}

} // namespace Models
