#pragma once

#include "absyn/Expression.h"
#include "backend/AxiomTemplate.h"
#include "backend/NameMangler.h"
#include "backend/OutputBuffer.h"
#include "backend/OutputIdentifiers.h"
#include "backend/RelationAxiomWriter.h"
#include "backend/SortSet.h"
#include "backend/SortsInOrder.h"
#include "resolver/Benchmark.h"
#include "theories/TupleSortCtor.h"

#include <cstdio>
#include <initializer_list>

namespace Theories {
class Theory;
} // namespace Theories

namespace SMTBackend {

// Writes the translated benchmark as an SMT-LIB 1.2 benchmark of logic
// AUFLIA. The jobs live in units of their own: this one runs them in
// order; SortPasses.cpp declares the sorts and decides which need axioms,
// TemplateInstances.cpp writes those axioms, FunctionDeclarations.cpp the
// declarations. The whole text is built in memory and reaches the target
// only once it is complete.
class BenchmarkWriter {
public:
  BenchmarkWriter(AxiomTemplates &templates, std::FILE *target,
                  CountingPtr<Resolver::Benchmark> benchmark);

  // Reflection and let elimination of the benchmark, then the header, the
  // extrasorts lines, template instances and relation axioms, function
  // declarations, assumptions and formula. Throws IOException (a template
  // cannot be read, the target cannot be written) or NameClashException;
  // the target then receives nothing.
  void write();

  // Pass 1: collects the benchmark's sorts and declares those that are
  // plain uninterpreted sorts of the output.
  void declareSorts();
  // Pass 2: over the same sorts, the template instances and relation
  // axioms of those that need them.
  void instantiateTemplates();
  void declareFunctions();
  // Adds the sorts of every declared function, result sort first.
  void collectSignatureSorts();
  // What sort needs in the pass; its argument sorts have been handled.
  void handleSort(const CountingPtr<SMTLibAbsyn::Sort> &sort, bool declareOnly);
  void declareExtraSort(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  void instantiateEmbedding(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  void instantiateSet(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  void instantiateList(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  void instantiateMap(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  void instantiateTuple(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  void writeExpression(const CountingPtr<SMTLibAbsyn::Expression> &expression);

  AxiomTemplates &templates;
  OutputBuffer out;
  std::FILE *target;
  CountingPtr<Resolver::Benchmark> benchmark;
  OutputIdentifiers identifiers;
  RelationAxiomWriter relationAxioms;
  SortSet declaredSorts;
  SortSet setSorts;
  SortSet listSorts;
  SortSet mapSorts;
  SortSet tupleSorts;
  SortSet embeddedSorts;
  NameMangler mangler;
  Theories::Theory *theory;
  CountingPtr<SMTLibAbsyn::SortCtor> boolCtor, intCtor, setCtor, listCtor, mapCtor;
  CountingPtr<Theories::TupleSortCtor> tupleCtors;
  // Every sort of the expressions and signatures, found by declareSorts;
  // both passes go over it.
  SortsInOrder benchmarkSorts;

private:
  void writeHeader();
  bool isTupleSort(const CountingPtr<SMTLibAbsyn::Sort> &sort) const;
  CountingPtr<SMTLibAbsyn::Sort> setOf(const CountingPtr<SMTLibAbsyn::Sort> &element) const;
  void declareTemplateNames(const CountingPtr<SMTLibAbsyn::Sort> &sort,
                            std::initializer_list<const char *> operations);
  // Writes one template instance for sort (null for the sort-free Set
  // template) and records every identifier its declaration lines declare.
  void instantiate(const AxiomTemplate &axiomTemplate, const SubstitutionSet &substitutions,
                   const CountingPtr<SMTLibAbsyn::Sort> &sort);
};

} // namespace SMTBackend
