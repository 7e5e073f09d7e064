#pragma once

#include "backend/OutputBuffer.h"
#include "backend/PrinterArgument.h"
#include "cvc5backend/ApplicationWriter.h"
#include "cvc5backend/BoundNames.h"
#include "cvc5backend/Encodings.h"
#include "visitors/ReusableResults.h"
#include "visitors/Traverse.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Theories {
class Theory;
}

namespace Cvc5Backend {

// Raised by the printer at a let whose body is a term, and in a logic
// with maps at a let that binds anything but a truth value (the map
// encoding wants to see maps and keys as closed terms): the expression is
// to be printed again once such lets are eliminated.
struct TermLetFound {};

// Whether a let binds anything but truth values.
bool bindsTerm(const SMTLibAbsyn::LetBinder &let);

// What printing a node found out: where its text lies in the output, and
// whether it refers to no bound variable.
struct TermFacts {
  std::size_t start = 0;
  std::size_t end = 0;
  bool ground = true;
  // The observation made of the node, by its place (-1: none).
  std::int32_t observation = -1;
};

// State of printing one expression, shared by the two visitors.
struct TermPrinting {
  TermPrinting(Theories::Theory &theory, Encodings &encodings, SMTBackend::OutputBuffer &out)
      : theory(theory), encodings(encodings), out(out), application(encodings, out),
        watchMaps(encodings.ctors.mapCtor),
        watchListSets(encodings.ctors.listCtor && encodings.ctors.setCtor) {}

  Theories::Theory &theory;
  Encodings &encodings;
  SMTBackend::OutputBuffer &out;
  ApplicationWriter application;
  BoundNames boundNames;
  // Per node whose children are being printed, innermost last: what ends
  // it, and the bound symbols its end takes out of scope.
  struct Open {
    const char *close;
    std::vector<std::string> bound;
    Operation operation = Operation::Other;
    const SortFacts *operand = nullptr;
  };
  std::vector<Open> open;
  // Where the text of each node being printed starts, innermost last.
  std::vector<std::size_t> starts;
  // What the encodings of maps and of list positions and elements are
  // told once the whole expression is printed.
  const bool watchMaps;
  const bool watchListSets;
  std::vector<Observation> observations;
};

// Writes each node's opening: its prefix, then a symbol or the opening of
// an application or binder; chooses the names and prefixes of the children.
class TermPrinterPreVisitor
    : public Visitors::ArgExpressionVisitor<SMTLibAbsyn::PrinterArgument, std::int32_t,
                                            CountingPtr<Visitors::PreVisitResult>> {
public:
  explicit TermPrinterPreVisitor(TermPrinting &printing) : printing(printing) {}

  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override;
  void visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) override;
  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;

private:
  void startNode();

  TermPrinting &printing;
  // The children's argument of the last plain application, handed out
  // again while the bound names stay the same.
  CountingPtr<Visitors::PreVisitResult> spacedResult;
  SMTLibAbsyn::PrinterArgument::Names spacedNames;
  Visitors::ReusableSubArgs<SMTLibAbsyn::PrinterArgument> listedResult;
};

// Writes each node's end once its children are printed.
class TermPrinterPostVisitor
    : public Visitors::ArgExpressionVisitor<SMTLibAbsyn::PrinterArgument,
                                            const std::vector<TermFacts> *, TermFacts> {
public:
  explicit TermPrinterPostVisitor(TermPrinting &printing) : printing(printing) {}

  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override;
  void visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) override;
  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;

private:
  // Closes the innermost open node; the result spans from its start.
  void closeNode(bool ground);
  // Notes what the encodings look at in an application, once it is printed.
  void observe(const SMTLibAbsyn::FunctionApp &node, Operation operation, const SortFacts *operand);

  TermPrinting &printing;
};

// Prints expression as an SMT-LIB 2.6 term, without a line end. The
// variables of the binders around it (innermost first) have the symbols
// of bound. Raises TermLetFound, having written part of the term, at a
// let whose body is a term.
TermFacts writeTerm(SMTBackend::OutputBuffer &out, Theories::Theory &theory, Encodings &encodings,
                    const CountingPtr<SMTLibAbsyn::Expression> &expression,
                    const SMTLibAbsyn::PrinterArgument::Names &bound = nullptr);

} // namespace Cvc5Backend
