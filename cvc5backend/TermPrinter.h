#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/ApplicationWriter.h"
#include "cvc5backend/BoundNames.h"
#include "cvc5backend/Encodings.h"
#include "driver/SinglyLinkedList.h"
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

// A variable in scope: its symbol in the script and its sort.
struct BoundVariable {
  std::string symbol;
  CountingPtr<SMTLibAbsyn::Sort> sort;
};

// What flows down the printer: the bound variables in scope (innermost
// first, so that entry i is the variable with index i; null outside all
// binders) and the text written just before the node. Copying shares the
// list.
struct TermArgument {
  using Bound = CountingPtr<SinglyLinkedList<BoundVariable>>;

  Bound bound;
  std::string prefix;
};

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
  // it, and for a binder the variables its end takes out of scope, the
  // first ones of the list its body sees.
  struct Open {
    const char *close;
    TermArgument::Bound body;
    std::size_t bound = 0;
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
// A let whose body is a term is eliminated where it stands, and the
// printer goes on with its let-free form; so is, in a logic with maps, a
// let around a formula that binds anything but truth values (the map
// encoding wants to see the maps and keys it binds as closed terms).
class TermPrinterPreVisitor
    : public Visitors::ArgExpressionVisitor<TermArgument, std::int32_t,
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
  TermArgument::Bound spacedBound;
  Visitors::ReusableSubArgs<TermArgument> listedResult;
  Visitors::ReusableTryAgain<TermArgument> letFreeResult;
};

// Writes each node's end once its children are printed.
class TermPrinterPostVisitor
    : public Visitors::ArgExpressionVisitor<TermArgument, const std::vector<TermFacts> *,
                                            TermFacts> {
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
  // Ends the innermost binder: its end and the scope of its variables.
  void closeBinder();
  // Notes what the encodings look at in an application, once it is printed.
  void observe(const SMTLibAbsyn::FunctionApp &node, Operation operation, const SortFacts *operand);

  TermPrinting &printing;
};

// Prints expression as an SMT-LIB 2.6 term, without a line end; the
// variables of the binders around it are those of bound.bound.
TermFacts writeTerm(SMTBackend::OutputBuffer &out, Theories::Theory &theory, Encodings &encodings,
                    const CountingPtr<SMTLibAbsyn::Expression> &expression,
                    const TermArgument &bound = TermArgument());

} // namespace Cvc5Backend
