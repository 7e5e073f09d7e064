#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/ApplicationWriter.h"
#include "cvc5backend/BoundNames.h"
#include "cvc5backend/Encodings.h"
#include "visitors/BoundScope.h"
#include "visitors/ReusableResults.h"
#include "visitors/Traverse.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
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

// What flows down the printer: how many bound variables are in scope (the
// scope stack of TermPrinting has them) and the text written just before
// the node.
struct TermNodeArgument {
  std::uint32_t depth = 0;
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

// The bound variables in scope: their symbols, and their sorts apart, so
// that let elimination is handed the sorts as they stand.
struct TermScope {
  std::size_t depth() const { return symbols.depth(); }
  void sync(std::size_t depth) {
    symbols.sync(depth);
    sorts.sync(depth);
  }
  void enter(std::string symbol, CountingPtr<SMTLibAbsyn::Sort> sort) {
    symbols.enter(std::move(symbol));
    sorts.enter(std::move(sort));
  }
  void leave(std::size_t count) {
    symbols.leave(count);
    sorts.leave(count);
  }
  // A let's variables, entered when its body starts (BoundScope::holdLet).
  template <class Symbol, class Sort>
  void holdLet(std::size_t count, Symbol &&symbolOf, Sort &&sortOf) {
    symbols.holdLet(count, std::forward<Symbol>(symbolOf));
    sorts.holdLet(count, std::forward<Sort>(sortOf));
  }

  Visitors::BoundScope<std::string> symbols;
  Visitors::BoundScope<CountingPtr<SMTLibAbsyn::Sort>> sorts;
};

// State of printing one expression, shared by the two visitors.
struct TermPrinting {
  TermPrinting(Theories::Theory &theory, Encodings &encodings, SMTBackend::OutputBuffer &out)
      : theory(theory), encodings(encodings), out(out), application(theory, encodings, out),
        watchMaps(encodings.ctors.mapCtor),
        watchListSets(encodings.ctors.listCtor && encodings.ctors.setCtor) {}

  Theories::Theory &theory;
  Encodings &encodings;
  SMTBackend::OutputBuffer &out;
  ApplicationWriter application;
  BoundNames boundNames;
  TermScope scope;
  // Per node whose children are being printed, innermost last: what ends
  // it, and for a binder how many variables its end takes out of scope.
  struct Open {
    const char *close;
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
    : public Visitors::ArgExpressionVisitor<TermNodeArgument, std::int32_t,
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
  // again while the depth stays the same.
  CountingPtr<Visitors::PreVisitResult> spacedResult;
  std::uint32_t spacedDepth = 0;
  Visitors::ReusableSubArgs<TermNodeArgument> listedResult;
  Visitors::ReusableTryAgain<TermNodeArgument> letFreeResult;
};

// Writes each node's end once its children are printed.
class TermPrinterPostVisitor
    : public Visitors::ArgExpressionVisitor<TermNodeArgument, const std::vector<TermFacts> *,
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
// variables of the binders around it are around, the outermost first.
// What the encodings look at goes to them, or to kept when it is given.
TermFacts writeTerm(SMTBackend::OutputBuffer &out, Theories::Theory &theory, Encodings &encodings,
                    const CountingPtr<SMTLibAbsyn::Expression> &expression,
                    const std::vector<BoundVariable> &around = {},
                    std::vector<Observation> *kept = nullptr);

} // namespace Cvc5Backend
