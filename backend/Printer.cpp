#include "backend/Printer.h"

#include "absyn/Expression.h"
#include "theories/ClassifiedDispatch.h"
#include "theories/Theory.h"

namespace SMTBackend {

using SMTLibAbsyn::PrinterArgument;
using SMTLibAbsyn::QuantifierKind;

namespace {

// Recognises distinct, which the output cannot write with fewer than two
// arguments.
class DistinctDetector : public Theories::FunctionVisitor {
public:
  void visitFunction(const App &) override { isDistinct = false; }
  void visitDistinct(const App &) override { isDistinct = true; }
  bool isDistinct = false;
};

} // namespace

PrinterPreVisitor::PrinterPreVisitor(PrinterContext &context)
    : context(context), lineariser(context.out, context.mangler) {}

void PrinterPreVisitor::visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) {
  context.syncScope(arg.depth);
  context.out << arg.prefix << context.boundName(static_cast<std::size_t>(node->index));
  result = Visitors::keepArg();
}

void PrinterPreVisitor::visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) {
  context.syncScope(arg.depth);
  context.out << arg.prefix << node->text;
  result = Visitors::keepArg();
}

void PrinterPreVisitor::visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) {
  context.syncScope(arg.depth);
  context.out << arg.prefix;
  const unsigned count = node->numChildren();
  if (count < 2) {
    DistinctDetector detector;
    Theories::acceptClassified(*context.theory, node, detector);
    if (detector.isDistinct) {
      // Fewer than two values are always pairwise distinct.
      context.out << "true";
      result = Visitors::shortCut<std::int32_t>(0);
      return;
    }
  }
  if (count > 0)
    context.out << '(';
  Theories::acceptClassified(*context.theory, node, lineariser);
  if (count == 0) {
    result = Visitors::keepArg();
    return;
  }
  // Every argument follows a blank; the result object is shared by all
  // applications at the same depth.
  if (!argumentsResult || argumentsDepth != arg.depth) {
    argumentsDepth = arg.depth;
    argumentsResult = Visitors::uniSubArgs(PrinterArgument{arg.depth, " "});
  }
  result = argumentsResult;
}

void PrinterPreVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  context.syncScope(arg.depth);
  context.out << arg.prefix;
  const std::size_t count = node->bound.size();
  std::vector<PrinterArgument> childArgs;
  childArgs.reserve(count + 1);
  context.holdLet(count, [&](std::size_t i) {
    const bool isFormula = node->sorts[i]->equals(SMTLibAbsyn::boolSort);
    // Skip generated names that a binder around this let already uses.
    std::string name;
    do
      name = "preprocVar" + std::to_string(context.counter++);
    while (context.inScope(name));
    name.insert(0, 1, isFormula ? '$' : '?');
    std::string prefix = i > 0 ? ") " : "";
    prefix += isFormula ? "(flet (" : "(let (";
    prefix += name;
    prefix += ' ';
    childArgs.push_back(PrinterArgument{arg.depth, std::move(prefix)});
    return name;
  });
  childArgs.push_back(PrinterArgument{arg.depth + static_cast<std::uint32_t>(count), ") "});
  result = Visitors::subArgs(std::move(childArgs));
}

void PrinterPreVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  context.syncScope(arg.depth);
  context.out << arg.prefix
              << (node->quantifier == QuantifierKind::Forall ? "(forall " : "(exists ");
  for (std::size_t i = 0; i < node->names.size(); ++i) {
    std::string name = context.freshBoundName(node->names[i]);
    context.out << "(?" << name << ' ';
    context.mangler.writeSort(context.out, node->sorts[i]);
    context.out << ") ";
    context.addToScope("?" + name);
  }
  result = Visitors::uniSubArgs(PrinterArgument{context.depth(), std::string()});
}

void PrinterPostVisitor::visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &) {
  result = 0;
}

void PrinterPostVisitor::visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &) {
  result = 0;
}

void PrinterPostVisitor::visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) {
  if (node->numChildren() > 0)
    context.out << ')';
  result = 0;
}

void PrinterPostVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  for (std::size_t i = 0; i < node->bound.size(); ++i)
    context.out << ')';
  context.leaveScope(node->bound.size());
  result = 0;
}

void PrinterPostVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  context.out << ')';
  context.leaveScope(node->names.size());
  result = 0;
}

void writeExpression(OutputBuffer &out, Theories::Theory *theory, NameMangler &mangler,
                     const CountingPtr<SMTLibAbsyn::Expression> &expression) {
  PrinterContext context(theory, mangler, out);
  PrinterPreVisitor pre(context);
  PrinterPostVisitor post(context);
  Visitors::traverse<PrinterArgument, std::int32_t>(expression, PrinterArgument{}, pre, post);
}

} // namespace SMTBackend
