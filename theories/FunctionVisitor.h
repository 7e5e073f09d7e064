#pragma once

#include "absyn/FunctionApp.h"
#include "driver/CountingPtr.h"

namespace Theories {

// Double dispatch over the operations of all theories. A theory's
// acceptFunction calls exactly one operation for an application; every
// operation but visitFunction forwards to visitFunction by default, so a
// visitor overrides only what it treats specially.
class FunctionVisitor {
public:
  using App = CountingPtr<SMTLibAbsyn::FunctionApp>;

  // Functions of no theory: declared functions, macros, constants.
  virtual void visitFunction(const App &app) = 0;

  // Core.
  virtual void visitTrue(const App &app) { visitFunction(app); }
  virtual void visitFalse(const App &app) { visitFunction(app); }
  virtual void visitNot(const App &app) { visitFunction(app); }
  virtual void visitImplies(const App &app) { visitFunction(app); }
  virtual void visitAnd(const App &app) { visitFunction(app); }
  virtual void visitOr(const App &app) { visitFunction(app); }
  virtual void visitXor(const App &app) { visitFunction(app); }
  virtual void visitEq(const App &app) { visitFunction(app); }
  virtual void visitIte(const App &app) { visitFunction(app); }
  virtual void visitDistinct(const App &app) { visitFunction(app); }

  // Integers.
  virtual void visitNeg(const App &app) { visitFunction(app); }
  virtual void visitMinus(const App &app) { visitFunction(app); }
  virtual void visitPlus(const App &app) { visitFunction(app); }
  virtual void visitTimes(const App &app) { visitFunction(app); }
  virtual void visitLeq(const App &app) { visitFunction(app); }
  virtual void visitLt(const App &app) { visitFunction(app); }
  virtual void visitGeq(const App &app) { visitFunction(app); }
  virtual void visitGt(const App &app) { visitFunction(app); }

  // Sets.
  virtual void visitEmptySet(const App &app) { visitFunction(app); }
  virtual void visitInsert(const App &app) { visitFunction(app); }
  virtual void visitIn(const App &app) { visitFunction(app); }
  virtual void visitSubset(const App &app) { visitFunction(app); }
  virtual void visitUnion(const App &app) { visitFunction(app); }
  virtual void visitInter(const App &app) { visitFunction(app); }
  virtual void visitSetminus(const App &app) { visitFunction(app); }
  virtual void visitCard(const App &app) { visitFunction(app); }

  // Lists.
  virtual void visitNil(const App &app) { visitFunction(app); }
  virtual void visitCons(const App &app) { visitFunction(app); }
  virtual void visitHead(const App &app) { visitFunction(app); }
  virtual void visitTail(const App &app) { visitFunction(app); }
  virtual void visitAppend(const App &app) { visitFunction(app); }
  virtual void visitLength(const App &app) { visitFunction(app); }
  virtual void visitNth(const App &app) { visitFunction(app); }

  // Maps.
  virtual void visitEmptyMap(const App &app) { visitFunction(app); }
  virtual void visitApply(const App &app) { visitFunction(app); }
  virtual void visitOverwrite(const App &app) { visitFunction(app); }
  virtual void visitDomain(const App &app) { visitFunction(app); }
  virtual void visitRange(const App &app) { visitFunction(app); }
  virtual void visitRestrict(const App &app) { visitFunction(app); }
  virtual void visitSubtract(const App &app) { visitFunction(app); }

  // Tuples and relations.
  virtual void visitTuple(const App &app) { visitFunction(app); }
  virtual void visitProject(const App &app) { visitFunction(app); }
  virtual void visitProduct(const App &app) { visitFunction(app); }

  // Lists meeting sets.
  virtual void visitInds(const App &app) { visitFunction(app); }
  virtual void visitElems(const App &app) { visitFunction(app); }

protected:
  // Visitors are used in place, never deleted through this interface.
  ~FunctionVisitor() = default;
};

} // namespace Theories
