#pragma once

#include "absyn/FunctionApp.h"
#include "absyn/MonoFunction.h"
#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "theories/FunctionVisitor.h"
#include "theories/OperationTable.h"
#include "theories/TheorySortCtors.h"

namespace Resolver {
class FunctionFamily;
class ParseTreeTranslator;
} // namespace Resolver

namespace Theories {

class Empty;
class PolyFunctionFamily;

// The built-in vocabulary of a logic. A theory declares its sorts, literal
// kinds and function families into the translator, and afterwards tells
// the back end which operation an application applies. Theory objects are
// made once per run by a logic factory and live until the program ends.
class Theory {
public:
  // This theory and every theory it includes, each exactly once.
  virtual void declareAll(Resolver::ParseTreeTranslator &translator) = 0;
  // Only this theory's own sort constructors, literal kinds and families.
  virtual void declareOwn(Resolver::ParseTreeTranslator &translator) = 0;
  // Calls exactly one operation of visitor for app: the one of the
  // operation app applies, or visitFunction when no theory owns it.
  virtual void acceptFunction(const CountingPtr<SMTLibAbsyn::FunctionApp> &app,
                              FunctionVisitor &visitor) = 0;
  // The sort constructors of this theory and of the theories it includes
  // that the back end treats apart; by default none. Each logic's theory
  // answers for itself, so the back end needs no list of theory classes.
  virtual TheorySortCtors sortCtors() const { return {}; }

protected:
  // Theories are never freed through this interface.
  ~Theory() = default;
};

// Base of every concrete theory: the core it is built on and the
// declaration helpers. Theories declare with redeclaration allowed, so
// several theories may declare families under one name.
class TheoryHelpers : public Theory {
public:
  // The core theory this theory is built on; the core returns itself.
  virtual Empty *coreTheory() = 0;

  // Every theory dispatches through its table, which its constructor fills.
  void acceptFunction(const CountingPtr<SMTLibAbsyn::FunctionApp> &app,
                      FunctionVisitor &visitor) final {
    if (!operationTable.dispatch(app, visitor))
      visitor.visitFunction(app);
  }
  // The operations of this theory and of every theory it includes.
  const OperationTable &operations() const { return operationTable; }

  // fn, wrapped in its own family, under fn's name.
  void declareMonoFunction(Resolver::ParseTreeTranslator &translator,
                           const CountingPtr<SMTLibAbsyn::MonoFunction> &fn);
  // family under its own name.
  void declarePolyFamily(Resolver::ParseTreeTranslator &translator,
                         const CountingPtr<PolyFunctionFamily> &family);
  // family under the name of fn (a multi-arity wrapper under the name of
  // the binary function it stands for).
  void declareFamilyAs(Resolver::ParseTreeTranslator &translator,
                       const CountingPtr<SMTLibAbsyn::MonoFunction> &fn,
                       const CountingPtr<Resolver::FunctionFamily> &family);
  // family under the name of the polymorphic family p.
  void declareFamilyAs(Resolver::ParseTreeTranslator &translator,
                       const CountingPtr<PolyFunctionFamily> &p,
                       const CountingPtr<Resolver::FunctionFamily> &family);

protected:
  ~TheoryHelpers() = default;

  OperationTable operationTable;

  // ctor, wrapped in a simple sort-constructor family, under its name.
  static void declareSortCtor(Resolver::ParseTreeTranslator &translator,
                              const CountingPtr<SMTLibAbsyn::SortCtor> &ctor);
};

} // namespace Theories
