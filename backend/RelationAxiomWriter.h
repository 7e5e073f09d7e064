#pragma once

#include "absyn/Sort.h"
#include "backend/NameMangler.h"
#include "backend/OutputBuffer.h"
#include "backend/OutputIdentifiers.h"

#include <string>
#include <string_view>

namespace SMTBackend {

// Writes what no template can hold because its shape depends on the arity:
// for a tuple sort its constructor, projections and their inverse axioms,
// and for a set of tuples the cartesian product with its membership axiom.
class RelationAxiomWriter {
public:
  // Records what it declares in the benchmark writer's identifiers, so that
  // clashes with the rest of the output are found.
  RelationAxiomWriter(OutputBuffer &out, NameMangler &mangler, OutputIdentifiers &identifiers)
      : out(out), mangler(mangler), identifiers(identifiers) {}
  // On its own: only clashes among what it writes itself are found.
  RelationAxiomWriter(OutputBuffer &out, NameMangler &mangler)
      : out(out), mangler(mangler), identifiers(ownIdentifiers) {}
  // The identifiers may be the writer's own.
  RelationAxiomWriter(const RelationAxiomWriter &) = delete;
  RelationAxiomWriter &operator=(const RelationAxiomWriter &) = delete;

  void writeTupleTheory(const CountingPtr<SMTLibAbsyn::Sort> &tupleSort);
  // setOfTuples is Set(T) for a tuple sort T.
  void writeProductAxioms(const CountingPtr<SMTLibAbsyn::Sort> &setOfTuples);

  // 80 semicolons, ";; Instance [sort] of title", an empty line.
  void writeInstanceHeader(const CountingPtr<SMTLibAbsyn::Sort> &sort, std::string_view title);
  // A line end, ";; End: Instance [sort] of title", 80 semicolons, an empty
  // line.
  void writeInstanceFooter(const CountingPtr<SMTLibAbsyn::Sort> &sort, std::string_view title);

  OutputBuffer &out;
  NameMangler &mangler;

private:
  OutputIdentifiers ownIdentifiers;
  OutputIdentifiers &identifiers;
};

} // namespace SMTBackend
