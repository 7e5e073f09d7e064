#include "theories/ClassifiedDispatch.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Theories {

namespace {

using VisitorSlot = void (FunctionVisitor::*)(const FunctionVisitor::App &);

// Every operation of FunctionVisitor, in declaration order. The one list
// from which both the slots and the recorder below are made, so that a
// slot's number and its operation cannot disagree.
#define TARNWICK_EACH_OPERATION(X) \
  X(Function) X(True) X(False) X(Not) X(Implies) X(And) X(Or) X(Xor) X(Eq) X(Ite) X(Distinct) \
  X(Neg) X(Minus) X(Plus) X(Times) X(Leq) X(Lt) X(Geq) X(Gt) X(EmptySet) X(Insert) X(In) \
  X(Subset) X(Union) X(Inter) X(Setminus) X(Card) X(Nil) X(Cons) X(Head) X(Tail) X(Append) \
  X(Length) X(Nth) X(EmptyMap) X(Apply) X(Overwrite) X(Domain) X(Range) X(Restrict) X(Subtract) \
  X(Tuple) X(Project) X(Product) X(Inds) X(Elems)

enum class Operation : std::int32_t {
#define TARNWICK_OPERATION_NAME(name) name,
  TARNWICK_EACH_OPERATION(TARNWICK_OPERATION_NAME)
#undef TARNWICK_OPERATION_NAME
};

// Indexed by Operation.
constexpr VisitorSlot kSlots[] = {
#define TARNWICK_OPERATION_SLOT(name) &FunctionVisitor::visit##name,
    TARNWICK_EACH_OPERATION(TARNWICK_OPERATION_SLOT)
#undef TARNWICK_OPERATION_SLOT
};

// Records which operation acceptFunction chose. An operation left out of
// the list would reach it as visitFunction; the theories' tests compare the
// remembered dispatch with acceptFunction's for every operation.
class SlotRecorder final : public FunctionVisitor {
public:
#define TARNWICK_OPERATION_RECORD(name) \
  void visit##name(const App &) override { slot = static_cast<std::int32_t>(Operation::name); }
  TARNWICK_EACH_OPERATION(TARNWICK_OPERATION_RECORD)
#undef TARNWICK_OPERATION_RECORD
  std::int32_t slot = -1;
};

#undef TARNWICK_EACH_OPERATION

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
