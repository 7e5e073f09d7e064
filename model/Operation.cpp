#include "model/Operation.h"

#include "theories/ClassifiedDispatch.h"

namespace Models {

namespace {

// Remembers the one slot the theory calls.
class OperationVisitor : public Theories::FunctionVisitor {
public:
  Operation operation = Operation::Declared;

  void visitFunction(const App &) override { operation = Operation::Declared; }
#define MODEL_OPERATION_SLOT(slot, kind)                                                           \
  void slot(const App &) override {                                                                \
    operation = Operation::kind;                                                                   \
  }
  MODEL_OPERATION_SLOT(visitTrue, True)
  MODEL_OPERATION_SLOT(visitFalse, False)
  MODEL_OPERATION_SLOT(visitNot, Not)
  MODEL_OPERATION_SLOT(visitImplies, Implies)
  MODEL_OPERATION_SLOT(visitAnd, And)
  MODEL_OPERATION_SLOT(visitOr, Or)
  MODEL_OPERATION_SLOT(visitXor, Xor)
  MODEL_OPERATION_SLOT(visitEq, Eq)
  MODEL_OPERATION_SLOT(visitIte, Ite)
  MODEL_OPERATION_SLOT(visitDistinct, Distinct)
  MODEL_OPERATION_SLOT(visitNeg, Neg)
  MODEL_OPERATION_SLOT(visitMinus, Minus)
  MODEL_OPERATION_SLOT(visitPlus, Plus)
  MODEL_OPERATION_SLOT(visitTimes, Times)
  MODEL_OPERATION_SLOT(visitLeq, Leq)
  MODEL_OPERATION_SLOT(visitLt, Lt)
  MODEL_OPERATION_SLOT(visitGeq, Geq)
  MODEL_OPERATION_SLOT(visitGt, Gt)
  MODEL_OPERATION_SLOT(visitEmptySet, EmptySet)
  MODEL_OPERATION_SLOT(visitInsert, Insert)
  MODEL_OPERATION_SLOT(visitIn, In)
  MODEL_OPERATION_SLOT(visitSubset, Subset)
  MODEL_OPERATION_SLOT(visitUnion, Union)
  MODEL_OPERATION_SLOT(visitInter, Inter)
  MODEL_OPERATION_SLOT(visitSetminus, Setminus)
  MODEL_OPERATION_SLOT(visitCard, Card)
  MODEL_OPERATION_SLOT(visitNil, Nil)
  MODEL_OPERATION_SLOT(visitCons, Cons)
  MODEL_OPERATION_SLOT(visitHead, Head)
  MODEL_OPERATION_SLOT(visitTail, Tail)
  MODEL_OPERATION_SLOT(visitAppend, Append)
  MODEL_OPERATION_SLOT(visitLength, Length)
  MODEL_OPERATION_SLOT(visitNth, Nth)
  MODEL_OPERATION_SLOT(visitEmptyMap, EmptyMap)
  MODEL_OPERATION_SLOT(visitApply, Apply)
  MODEL_OPERATION_SLOT(visitOverwrite, Overwrite)
  MODEL_OPERATION_SLOT(visitDomain, Domain)
  MODEL_OPERATION_SLOT(visitRange, Range)
  MODEL_OPERATION_SLOT(visitRestrict, Restrict)
  MODEL_OPERATION_SLOT(visitSubtract, Subtract)
  MODEL_OPERATION_SLOT(visitTuple, Tuple)
  MODEL_OPERATION_SLOT(visitProject, Project)
  MODEL_OPERATION_SLOT(visitProduct, Product)
  MODEL_OPERATION_SLOT(visitInds, Inds)
  MODEL_OPERATION_SLOT(visitElems, Elems)
#undef MODEL_OPERATION_SLOT
};

} // namespace

Operation classify(Theories::Theory &theory, const CountingPtr<SMTLibAbsyn::FunctionApp> &app) {
  OperationVisitor visitor;
  Theories::acceptClassified(theory, app, visitor);
  return visitor.operation;
}

} // namespace Models
