// The axioms the benchmark writer adds per sort that needs them: template
// instances for sets, lists and maps, generated relation axioms for
// tuples, each written once per sort, in order of first need.
#include "backend/BenchmarkWriter.h"

#include <string_view>
#include <vector>

namespace SMTBackend {

using SMTLibAbsyn::Sort;
using Space = OutputIdentifiers::Space;

bool BenchmarkWriter::isTupleSort(const CountingPtr<Sort> &sort) const {
  if (!tupleCtors)
    return false;
  return tupleCtors->isMember(sort->ctor);
}

CountingPtr<Sort> BenchmarkWriter::setOf(const CountingPtr<Sort> &element) const {
  return Sort::make(setCtor, element);
}

void BenchmarkWriter::declareTemplateNames(const CountingPtr<Sort> &sort,
                                           std::initializer_list<const char *> operations) {
  const std::string sortName = mangler.sortName(sort);
  for (const char *operation : operations)
    identifiers.declare(Space::Functions, std::string(operation) + "_" + sortName,
                        OutputMeaning::ofOperation(operation, sort));
}

void BenchmarkWriter::instantiate(const AxiomTemplate &axiomTemplate,
                                  const SubstitutionSet &substitutions,
                                  const CountingPtr<Sort> &sort) {
  const std::size_t start = out.size();
  axiomTemplate.instantiate(out, substitutions);
  // Names the writer recorded for this instance (its sort, the required
  // operations) keep their meaning; every further name the template
  // declares is recorded too, so that no input symbol silently shares it.
  const DeclaredIdentifiers declared =
      declaredIdentifiers(std::string_view(out.str()).substr(start));
  for (const std::string &name : declared.sorts)
    if (!identifiers.contains(Space::Sorts, name))
      identifiers.declare(Space::Sorts, name, OutputMeaning::ofTemplateSymbol(name, sort));
  for (const std::string &name : declared.functions)
    if (!identifiers.contains(Space::Functions, name))
      identifiers.declare(Space::Functions, name, OutputMeaning::ofTemplateSymbol(name, sort));
}

void BenchmarkWriter::instantiateEmbedding(const CountingPtr<Sort> &sort) {
  if (embeddedSorts.contains(sort))
    return;
  instantiate(templates.embedding, {{"<T>", mangler.sortName(sort)}}, sort);
  embeddedSorts.add(sort);
}

void BenchmarkWriter::instantiateSet(const CountingPtr<Sort> &sort) {
  // A set of tuples asks for the sets of its components before its product
  // axioms; those may be sets of tuples again, so the walk keeps its own
  // stack. Stage 0 writes a set's own instance, stage 1 its components.
  struct Frame {
    CountingPtr<Sort> set;
    std::size_t nextComponent;
    bool componentsPending;
  };
  std::vector<Frame> stack{{sort, 0, false}};
  while (!stack.empty()) {
    Frame &frame = stack.back();
    if (frame.componentsPending) {
      const CountingPtr<Sort> &tuple = frame.set->args.front();
      if (frame.nextComponent < tuple->args.size()) {
        CountingPtr<Sort> componentSet = setOf(tuple->args[frame.nextComponent++]);
        stack.push_back({std::move(componentSet), 0, false});
        continue;
      }
      relationAxioms.writeProductAxioms(frame.set);
      stack.pop_back();
      continue;
    }
    CountingPtr<Sort> set = frame.set;
    if (setSorts.empty())
      instantiate(templates.set, {}, nullptr);
    if (setSorts.contains(set)) {
      stack.pop_back();
      continue;
    }
    setSorts.add(set);
    const CountingPtr<Sort> &element = set->args.front();
    instantiateEmbedding(element);
    const std::string &setName = mangler.sortName(set);
    identifiers.declare(Space::Sorts, setName, OutputMeaning::ofSort(set));
    declareTemplateNames(
        set, {"emptySet", "insert", "in", "subset", "union", "inter", "setminus", "card"});
    instantiate(templates.setT, {{"<T>", mangler.sortName(element)}, {"<Set_T>", setName}}, set);
    if (isTupleSort(element))
      frame.componentsPending = true;
    else
      stack.pop_back();
  }
}

void BenchmarkWriter::instantiateList(const CountingPtr<Sort> &sort) {
  if (listSorts.contains(sort))
    return;
  const CountingPtr<Sort> &element = sort->args.front();
  const std::string elementName = mangler.sortName(element);
  const std::string listName = mangler.sortName(sort);
  identifiers.declare(Space::Sorts, listName, OutputMeaning::ofSort(sort));
  declareTemplateNames(sort, {"nil", "cons", "head", "tail", "append", "length", "nth"});
  instantiate(templates.listT, {{"<T>", elementName}, {"<List_T>", listName}}, sort);
  if (setCtor) {
    instantiateSet(setOf(Sort::make(intCtor)));
    CountingPtr<Sort> elementSet = setOf(element);
    instantiateSet(elementSet);
    declareTemplateNames(sort, {"inds", "elems"});
    instantiate(
        templates.listSetT,
        {{"<T>", elementName}, {"<List_T>", listName}, {"<Set_T>", mangler.sortName(elementSet)}},
        sort);
  }
  listSorts.add(sort);
}

void BenchmarkWriter::instantiateMap(const CountingPtr<Sort> &sort) {
  if (mapSorts.contains(sort))
    return;
  const CountingPtr<Sort> &key = sort->args.front();
  const CountingPtr<Sort> &value = sort->args.back();
  CountingPtr<Sort> keySet = setOf(key);
  CountingPtr<Sort> valueSet = setOf(value);
  instantiateSet(keySet);
  instantiateSet(valueSet);
  const std::string &mapName = mangler.sortName(sort);
  identifiers.declare(Space::Sorts, mapName, OutputMeaning::ofSort(sort));
  declareTemplateNames(
      sort, {"emptyMap", "apply", "overwrite", "domain", "range", "restrict", "subtract"});
  instantiate(templates.mapST,
              {{"<S>", mangler.sortName(key)},
               {"<T>", mangler.sortName(value)},
               {"<Set_S>", mangler.sortName(keySet)},
               {"<Set_T>", mangler.sortName(valueSet)},
               {"<Map_S_T>", mapName}},
              sort);
  mapSorts.add(sort);
}

void BenchmarkWriter::instantiateTuple(const CountingPtr<Sort> &sort) {
  if (tupleSorts.contains(sort))
    return;
  relationAxioms.writeTupleTheory(sort);
  tupleSorts.add(sort);
}

} // namespace SMTBackend
