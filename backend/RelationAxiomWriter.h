#pragma once

#include "absyn/Sort.h"
#include "backend/NameMangler.h"
#include "backend/OutputBuffer.h"
#include "backend/OutputIdentifiers.h"

#include <string>

namespace SMTBackend {

// Writes what no template can hold because its shape depends on the arity:
// for a tuple sort its constructor, projections and their inverse axioms,
// and for a set of tuples the cartesian product with its membership axiom.
class RelationAxiomWriter {
public:
  RelationAxiomWriter(OutputBuffer &out, NameMangler &mangler, OutputIdentifiers &identifiers)
      : out(out), mangler(mangler), identifiers(identifiers) {}

  void writeTupleTheory(const CountingPtr<SMTLibAbsyn::Sort> &tupleSort);
  // setOfTuples is Set(T) for a tuple sort T.
  void writeProductAxioms(const CountingPtr<SMTLibAbsyn::Sort> &setOfTuples);

  // 80 semicolons, ";; Instance [sort] of title", an empty line.
  void writeInstanceHeader(const CountingPtr<SMTLibAbsyn::Sort> &sort, const char *title);
  // A line end, ";; End: Instance [sort] of title", 80 semicolons, an empty
  // line.
  void writeInstanceFooter(const CountingPtr<SMTLibAbsyn::Sort> &sort, const char *title);

  OutputBuffer &out;
  NameMangler &mangler;

private:
  OutputIdentifiers &identifiers;
};

} // namespace SMTBackend
