#pragma once

#include "absyn/Expression.h"
#include "backend/OutputBuffer.h"
#include "cvc5backend/Encodings.h"
#include "resolver/Benchmark.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace Cvc5Backend {

// Writes the translated benchmark as one SMT-LIB 2.6 script for cvc5 that
// uses cvc5's theories of sets, relations, sequences and tuples (README.md):
//   header     comment lines, the logic ALL, the options the encodings need
//              and the input's :status
//   sorts      the benchmark's declared sorts, in input order
//   prelude    sorts and functions of the encodings, in the order of need
//   functions  the declared functions in input order, macros defined
//   axioms     of the encodings
//   asserts    one per assumption (macro definitions aside) and the formula
//   (check-sat) and (exit)
// The whole script is built in memory and reaches the target only once it
// is complete.
class ScriptWriter {
public:
  ScriptWriter(std::FILE *target, CountingPtr<Resolver::Benchmark> benchmark);

  // Writes the script, printing each expression without its lets whose
  // body is a term (TermPrinter.h); the benchmark itself stays as it is.
  // Throws IOException when the target cannot be written; it then
  // receives nothing.
  void write();
  // Room for about bytes of script.
  void reserve(std::size_t bytes) { assertions.reserve(bytes); }

  // The script without writing it out.
  std::string script();

  // The script's names and sorts, once it is built: what reads a model of
  // the script back into the benchmark's terms needs them.
  Encodings &encodingsOfScript() {
    build();
    return *encodings;
  }

private:
  void build();
  void enterInputNames();
  void writeHeader(SMTBackend::OutputBuffer &out);
  void declareSorts();
  void declareFunctions();
  void writeAssertions();
  // Prints a closed formula.
  void writeFormula(SMTBackend::OutputBuffer &out,
                    const CountingPtr<SMTLibAbsyn::Expression> &expression);
  // The definition of a macro, from its axiom (forall params: f(params) = body).
  void defineMacro(const Resolver::Benchmark::Macro &macro);

  std::FILE *target;
  CountingPtr<Resolver::Benchmark> benchmark;
  std::unique_ptr<Encodings> encodings;
  SMTBackend::OutputBuffer sorts;
  SMTBackend::OutputBuffer functions;
  SMTBackend::OutputBuffer axioms;
  SMTBackend::OutputBuffer assertions;
  // Per declared function: the macro it is, or none.
  std::vector<const Resolver::Benchmark::Macro *> macroOf;
  // Per assumption: it is the definition of a macro written as one.
  std::vector<bool> definesMacro;
  bool built = false;
};

} // namespace Cvc5Backend
