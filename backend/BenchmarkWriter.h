#pragma once

#include "absyn/Expression.h"
#include "backend/AxiomTemplate.h"
#include "backend/ExpressionSurvey.h"
#include "backend/NameMangler.h"
#include "backend/OutputBuffer.h"
#include "backend/OutputIdentifiers.h"
#include "backend/RecentSorts.h"
#include "backend/RelationAxiomWriter.h"
#include "backend/SortSet.h"
#include "resolver/Benchmark.h"
#include "theories/TupleSortCtor.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

namespace Theories {
class Theory;
} // namespace Theories

namespace SMTBackend {

// Writes the translated benchmark as an SMT-LIB 1.2 benchmark of logic
// AUFLIA: header, one extrasorts line per sort (pass 1), template instances
// and relation axioms per sort that needs them (pass 2), the function
// declarations, the assumptions and the formula. The whole text is built
// in memory and reaches the target only once it is complete.
class BenchmarkWriter {
public:
  BenchmarkWriter(AxiomTemplates &templates, std::FILE *target,
                  CountingPtr<Resolver::Benchmark> benchmark);

  // Runs reflection and let elimination on the benchmark, then writes it.
  // Throws IOException (a template cannot be read, the target cannot be
  // written) or NameClashException; the target then receives nothing.
  void write();

  // The benchmark text without the reflection and let elimination steps
  // and without writing it out: what write() builds once those are done.
  void writeBenchmark();

  void declareSorts();
  void instantiateTemplates();
  void declareFunctions();
  void collectSignatureSorts(bool declareOnly);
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
  // What a survey of the translation found out (null: nothing); write()
  // skips the sort pass for assumptions that it says bring no new sort.
  const ExpressionSurvey *survey = nullptr;

private:
  void writeHeader();
  // Everything after the extrasorts lines of the sort pass.
  void writeAfterSorts();
  void sortsOfExpressions(bool declareOnly);
  void sortsOf(const CountingPtr<SMTLibAbsyn::Expression> &expression, bool declareOnly);
  bool isTupleSort(const CountingPtr<SMTLibAbsyn::Sort> &sort) const;
  CountingPtr<SMTLibAbsyn::Sort> setOf(const CountingPtr<SMTLibAbsyn::Sort> &element) const;
  void declareTemplateNames(const CountingPtr<SMTLibAbsyn::Sort> &sort,
                            std::initializer_list<const char *> operations);
  // Writes one template instance for sort (null for the sort-free Set
  // template) and records every identifier its declaration lines declare.
  void instantiate(const AxiomTemplate &axiomTemplate, const SubstitutionSet &substitutions,
                   const CountingPtr<SMTLibAbsyn::Sort> &sort);

  // Sort objects whose handleSort has finished in the current pass. Asking
  // again for such a sort changes nothing, so it is skipped at once; the
  // key keeps the sort alive so that its address stays its own.
  std::unordered_map<const SMTLibAbsyn::Sort *, CountingPtr<SMTLibAbsyn::Sort>> handledInPass;
  // A few of those, checked first.
  RecentSorts<const SMTLibAbsyn::Sort *> recentlyHandled;
  bool handledBefore(const SMTLibAbsyn::Sort *sort);
  void startPass();
  // The sorts whose handleSort call did work in the declaring pass, in
  // order. Both passes ask for the same sorts in the same order and only
  // the first ask of each sort does anything, so the instantiating pass
  // replays this list instead of walking every expression again.
  std::vector<CountingPtr<SMTLibAbsyn::Sort>> sortsFirstMet;
  bool sortsRecorded = false;
};

} // namespace SMTBackend
