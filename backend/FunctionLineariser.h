#pragma once

#include "backend/NameMangler.h"
#include "backend/OutputBuffer.h"
#include "theories/FunctionVisitor.h"

namespace SMTBackend {

// Writes the output name of an application's function: the theory
// operations get a fixed name joined to the sort identifier of the sort
// their instance works on, so that the templates and the relation axioms
// can declare exactly those names.
class FunctionLineariser : public Theories::FunctionVisitor {
public:
  FunctionLineariser(OutputBuffer &out, NameMangler &mangler) : out(out), mangler(mangler) {}

  void visitFunction(const App &app) override;
  void visitEq(const App &app) override;
  void visitIte(const App &app) override;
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
  void writeOperation(const char *operation, const CountingPtr<SMTLibAbsyn::Sort> &sort);

  OutputBuffer &out;
  NameMangler &mangler;
};

// The names of the tuple operations, as the lineariser and the relation
// axioms both write them: arities and positions in plain decimal.
std::string tupleName(std::size_t arity);                            // "tuple_" + n
std::string projectionName(std::size_t arity, std::size_t position); // "project_" + n + "_" + i
std::string productName(std::size_t arity);                          // "product_" + n

} // namespace SMTBackend
