#include "theories/ClassifiedDispatch.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Theories {

namespace {

using VisitorSlot = void (FunctionVisitor::*)(const FunctionVisitor::App &);

// Every operation of FunctionVisitor, in declaration order.
constexpr VisitorSlot kSlots[] = {&FunctionVisitor::visitFunction,  &FunctionVisitor::visitTrue,
                                  &FunctionVisitor::visitFalse,     &FunctionVisitor::visitNot,
                                  &FunctionVisitor::visitImplies,   &FunctionVisitor::visitAnd,
                                  &FunctionVisitor::visitOr,        &FunctionVisitor::visitXor,
                                  &FunctionVisitor::visitEq,        &FunctionVisitor::visitIte,
                                  &FunctionVisitor::visitDistinct,  &FunctionVisitor::visitNeg,
                                  &FunctionVisitor::visitMinus,     &FunctionVisitor::visitPlus,
                                  &FunctionVisitor::visitTimes,     &FunctionVisitor::visitLeq,
                                  &FunctionVisitor::visitLt,        &FunctionVisitor::visitGeq,
                                  &FunctionVisitor::visitGt,        &FunctionVisitor::visitEmptySet,
                                  &FunctionVisitor::visitInsert,    &FunctionVisitor::visitIn,
                                  &FunctionVisitor::visitSubset,    &FunctionVisitor::visitUnion,
                                  &FunctionVisitor::visitInter,     &FunctionVisitor::visitSetminus,
                                  &FunctionVisitor::visitCard,      &FunctionVisitor::visitNil,
                                  &FunctionVisitor::visitCons,      &FunctionVisitor::visitHead,
                                  &FunctionVisitor::visitTail,      &FunctionVisitor::visitAppend,
                                  &FunctionVisitor::visitLength,    &FunctionVisitor::visitNth,
                                  &FunctionVisitor::visitEmptyMap,  &FunctionVisitor::visitApply,
                                  &FunctionVisitor::visitOverwrite, &FunctionVisitor::visitDomain,
                                  &FunctionVisitor::visitRange,     &FunctionVisitor::visitRestrict,
                                  &FunctionVisitor::visitSubtract,  &FunctionVisitor::visitTuple,
                                  &FunctionVisitor::visitProject,   &FunctionVisitor::visitProduct,
                                  &FunctionVisitor::visitInds,      &FunctionVisitor::visitElems};

// Records which operation acceptFunction chose, by its place in kSlots.
class SlotRecorder final : public FunctionVisitor {
public:
  void visitFunction(const App &) override { slot = 0; }
  void visitTrue(const App &) override { slot = 1; }
  void visitFalse(const App &) override { slot = 2; }
  void visitNot(const App &) override { slot = 3; }
  void visitImplies(const App &) override { slot = 4; }
  void visitAnd(const App &) override { slot = 5; }
  void visitOr(const App &) override { slot = 6; }
  void visitXor(const App &) override { slot = 7; }
  void visitEq(const App &) override { slot = 8; }
  void visitIte(const App &) override { slot = 9; }
  void visitDistinct(const App &) override { slot = 10; }
  void visitNeg(const App &) override { slot = 11; }
  void visitMinus(const App &) override { slot = 12; }
  void visitPlus(const App &) override { slot = 13; }
  void visitTimes(const App &) override { slot = 14; }
  void visitLeq(const App &) override { slot = 15; }
  void visitLt(const App &) override { slot = 16; }
  void visitGeq(const App &) override { slot = 17; }
  void visitGt(const App &) override { slot = 18; }
  void visitEmptySet(const App &) override { slot = 19; }
  void visitInsert(const App &) override { slot = 20; }
  void visitIn(const App &) override { slot = 21; }
  void visitSubset(const App &) override { slot = 22; }
  void visitUnion(const App &) override { slot = 23; }
  void visitInter(const App &) override { slot = 24; }
  void visitSetminus(const App &) override { slot = 25; }
  void visitCard(const App &) override { slot = 26; }
  void visitNil(const App &) override { slot = 27; }
  void visitCons(const App &) override { slot = 28; }
  void visitHead(const App &) override { slot = 29; }
  void visitTail(const App &) override { slot = 30; }
  void visitAppend(const App &) override { slot = 31; }
  void visitLength(const App &) override { slot = 32; }
  void visitNth(const App &) override { slot = 33; }
  void visitEmptyMap(const App &) override { slot = 34; }
  void visitApply(const App &) override { slot = 35; }
  void visitOverwrite(const App &) override { slot = 36; }
  void visitDomain(const App &) override { slot = 37; }
  void visitRange(const App &) override { slot = 38; }
  void visitRestrict(const App &) override { slot = 39; }
  void visitSubtract(const App &) override { slot = 40; }
  void visitTuple(const App &) override { slot = 41; }
  void visitProject(const App &) override { slot = 42; }
  void visitProduct(const App &) override { slot = 43; }
  void visitInds(const App &) override { slot = 44; }
  void visitElems(const App &) override { slot = 45; }
  std::int32_t slot = -1;
};

} // namespace

void acceptClassified(Theory &theory, const FunctionVisitor::App &app, FunctionVisitor &visitor) {
  const SMTLibAbsyn::MonoFunction &function = *app->function;
  if (function.classifiedFor != &theory) {
    SlotRecorder recorder;
    theory.acceptFunction(app, recorder);
    if (recorder.slot < 0 || static_cast<std::size_t>(recorder.slot) >= std::size(kSlots)) {
      // Not a single operation: nothing to remember.
      theory.acceptFunction(app, visitor);
      return;
    }
    function.classifiedSlot = recorder.slot;
    function.classifiedFor = &theory;
  }
  (visitor.*kSlots[function.classifiedSlot])(app);
}

} // namespace Theories
