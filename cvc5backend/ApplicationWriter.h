#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/Encodings.h"
#include "cvc5backend/Operation.h"
#include "theories/FunctionVisitor.h"
#include "theories/Theory.h"

#include <string>
#include <vector>

namespace Cvc5Backend {

// Writes the opening of an application in the script, chosen by the
// operation its function is (the theory classifies it), and says how its
// children and its end are written. Most operations are one symbol of
// cvc5 or of an encoding, applied to the children in their order.
class ApplicationWriter : public Theories::FunctionVisitor {
public:
  ApplicationWriter(Theories::Theory &theory, Encodings &encodings,
                    SMTBackend::OutputBuffer &out)
      : theory(theory), encodings(encodings), out(out) {}

  // Resets the answers below before the theory dispatches an application.
  void start() {
    listedPrefixes = false;
    complete = false;
    close = ")";
    operation = Operation::Other;
    operand = nullptr;
  }

  // Each child follows a blank, unless listedPrefixes: then prefixes
  // holds the text before each child.
  bool listedPrefixes = false;
  std::vector<std::string> prefixes;
  // Written after the last child.
  const char *close = ")";
  // The whole application is written: its children are not.
  bool complete = false;
  // The operation, when the encodings look at it, and the map or list
  // sort it works on.
  Operation operation = Operation::Other;
  const SortFacts *operand = nullptr;

  void visitFunction(const App &app) override;
  void visitTrue(const App &app) override;
  void visitFalse(const App &app) override;
  void visitNot(const App &app) override;
  void visitImplies(const App &app) override;
  void visitAnd(const App &app) override;
  void visitOr(const App &app) override;
  void visitXor(const App &app) override;
  void visitEq(const App &app) override;
  void visitIte(const App &app) override;
  void visitDistinct(const App &app) override;
  void visitNeg(const App &app) override;
  void visitMinus(const App &app) override;
  void visitPlus(const App &app) override;
  void visitTimes(const App &app) override;
  void visitLeq(const App &app) override;
  void visitLt(const App &app) override;
  void visitGeq(const App &app) override;
  void visitGt(const App &app) override;
  void visitEmptySet(const App &app) override;
  void visitInsert(const App &app) override;
  void visitIn(const App &app) override;
  void visitSubset(const App &app) override;
  void visitUnion(const App &app) override;
  void visitInter(const App &app) override;
  void visitSetminus(const App &app) override;
  void visitCard(const App &app) override;
  void visitNil(const App &app) override;
  void visitCons(const App &app) override;
  void visitHead(const App &app) override;
  void visitTail(const App &app) override;
  void visitAppend(const App &app) override;
  void visitLength(const App &app) override;
  void visitNth(const App &app) override;
  void visitEmptyMap(const App &app) override;
  void visitApply(const App &app) override;
  void visitOverwrite(const App &app) override;
  void visitDomain(const App &app) override;
  void visitRange(const App &app) override;
  void visitRestrict(const App &app) override;
  void visitSubtract(const App &app) override;
  void visitTuple(const App &app) override;
  void visitProject(const App &app) override;
  void visitProduct(const App &app) override;
  void visitInds(const App &app) override;
  void visitElems(const App &app) override;

private:
  // "(" + symbol: an operation applied to its children in order.
  void open(std::string_view symbol) { out << '(' << symbol; }
  // An element of a set as its first child, wrapped into the set's row.
  void openWithElement(const char *symbol, const CountingPtr<SMTLibAbsyn::Sort> &element);
  void openMapFunction(MapEncoding::Function which, const CountingPtr<SMTLibAbsyn::Sort> &map,
                       Operation seen);
  void note(Operation seen, const CountingPtr<SMTLibAbsyn::Sort> &sort);

  Theories::Theory &theory;
  Encodings &encodings;
  SMTBackend::OutputBuffer &out;
  // The card just opened is of a product, which then writes the product of
  // its factors' cardinalities.
  bool cardOfProduct = false;
};

} // namespace Cvc5Backend
