#include "cvc5backend/TermPrinter.h"

#include "absyn/Expression.h"
#include "theories/ClassifiedDispatch.h"

namespace Cvc5Backend {

using SMTLibAbsyn::PrinterArgument;

bool bindsTerm(const SMTLibAbsyn::LetBinder &let) {
  for (const auto &sort : let.sorts)
    if (!sort->equals(SMTLibAbsyn::boolSort))
      return true;
  return false;
}

void TermPrinterPreVisitor::startNode() {
  printing.out << arg.prefix;
  printing.starts.push_back(printing.out.size());
}

void TermPrinterPreVisitor::visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) {
  startNode();
  printing.out << arg.boundNames->nth(static_cast<std::size_t>(node->index))->head;
  result = Visitors::keepArg();
}

void TermPrinterPreVisitor::visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) {
  startNode();
  printing.out << node->text;
  result = Visitors::keepArg();
}

void TermPrinterPreVisitor::visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) {
  startNode();
  ApplicationWriter &application = printing.application;
  application.start();
  Theories::acceptClassified(printing.theory, node, application);
  if (application.complete) {
    const std::size_t start = printing.starts.back();
    printing.starts.pop_back();
    result = Visitors::shortCut(TermFacts{start, printing.out.size(), true});
    return;
  }
  const unsigned count = node->numChildren();
  if (count == 0) {
    result = Visitors::keepArg();
    return;
  }
  printing.open.push_back({application.close, {}, application.operation, application.operand});
  if (application.listedPrefixes) {
    result = listedResult.make([&](std::vector<PrinterArgument> &childArgs) {
      for (std::string &prefix : application.prefixes)
        childArgs.push_back(PrinterArgument{arg.boundNames, std::move(prefix)});
    });
    return;
  }
  // Every argument follows a blank; the result object is shared by all
  // applications under the same binders.
  if (!spacedResult || spacedNames != arg.boundNames) {
    spacedNames = arg.boundNames;
    spacedResult = Visitors::uniSubArgs(PrinterArgument{arg.boundNames, " "});
  }
  result = spacedResult;
}

void TermPrinterPreVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  if (!node->getSort()->equals(SMTLibAbsyn::boolSort) ||
      (printing.watchMaps && bindsTerm(*node)))
    throw TermLetFound();
  // A let around a formula stays; its bindings are parallel, as those of
  // a let of SMT-LIB 2.6, and seen by the body only.
  startNode();
  printing.out << "(let (";
  const std::size_t count = node->bound.size();
  TermPrinting::Open opened{")", {}};
  PrinterArgument::Names bodyNames = arg.boundNames;
  result = listedResult.make([&](std::vector<PrinterArgument> &childArgs) {
    for (std::size_t i = 0; i < count; ++i) {
      std::string symbol = printing.boundNames.enter(node->names[i]);
      childArgs.push_back(PrinterArgument{arg.boundNames, (i == 0 ? "(" : ") (") + symbol + " "});
      bodyNames = prepend(symbol, bodyNames);
      opened.bound.push_back(std::move(symbol));
    }
    childArgs.push_back(PrinterArgument{bodyNames, ")) "});
  });
  printing.open.push_back(std::move(opened));
}

void TermPrinterPreVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  startNode();
  TermPrinting::Open opened{")", {}};
  PrinterArgument::Names bodyNames = arg.boundNames;
  if (node->names.empty()) {
    // A quantifier over no variable is its body.
    opened.close = "";
    printing.open.push_back(std::move(opened));
    result = Visitors::uniSubArgs(PrinterArgument{bodyNames, std::string()});
    return;
  }
  printing.encodings.options.inputQuantifiers = true;
  printing.out << (node->quantifier == 0 ? "(forall (" : "(exists (");
  for (std::size_t i = 0; i < node->names.size(); ++i) {
    std::string symbol = printing.boundNames.enter(node->names[i]);
    printing.out << (i == 0 ? "(" : " (") << symbol << ' '
                 << printing.encodings.sorts.text(node->sorts[i]) << ')';
    bodyNames = prepend(symbol, bodyNames);
    opened.bound.push_back(std::move(symbol));
  }
  printing.open.push_back(std::move(opened));
  result = Visitors::uniSubArgs(PrinterArgument{bodyNames, ") "});
}

void TermPrinterPostVisitor::closeNode(bool ground) {
  const std::size_t start = printing.starts.back();
  printing.starts.pop_back();
  result = TermFacts{start, printing.out.size(), ground};
}

void TermPrinterPostVisitor::visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) {
  closeNode(false);
  if (!printing.watchMaps)
    return;
  const SortFacts &sort = printing.encodings.sorts.facts(node->sort);
  if (sort.kind == SortKind::Map)
    printing.observations.push_back({Operation::MapValue, &sort, false, {}});
}

void TermPrinterPostVisitor::visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &) {
  closeNode(true);
}

void TermPrinterPostVisitor::visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) {
  bool ground = true;
  // A constant's answers are still those of its own pre-visit.
  Operation operation = printing.application.operation;
  const SortFacts *operand = printing.application.operand;
  if (node->numChildren() > 0) {
    const TermPrinting::Open &opened = printing.open.back();
    printing.out << opened.close;
    operation = opened.operation;
    operand = opened.operand;
    printing.open.pop_back();
    for (const TermFacts &child : *sub)
      ground = ground && child.ground;
  }
  closeNode(ground);
  if (printing.watchMaps || printing.watchListSets)
    observe(*node, operation, operand);
}

void TermPrinterPostVisitor::observe(const SMTLibAbsyn::FunctionApp &node, Operation operation,
                                     const SortFacts *operand) {
  auto &observations = printing.observations;
  const bool closed = result.ground;
  auto make = [&](Operation seen, const SortFacts *sort) {
    Observation made{seen, sort, closed, &printing.out, {}, -1};
    made.spans[0] = {result.start, result.end};
    for (std::size_t i = 0; i < sub->size() && i < 3; ++i)
      made.spans[i + 1] = {(*sub)[i].start, (*sub)[i].end};
    if (!sub->empty())
      made.inner = sub->front().observation;
    observations.push_back(made);
    return static_cast<std::int32_t>(observations.size() - 1);
  };
  if (printing.watchMaps) {
    const SortFacts &sort = printing.encodings.sorts.facts(node.function->resultSort);
    if (sort.kind == SortKind::Map)
      make(Operation::MapValue, &sort);
  }
  if (operation == Operation::Other || operation == Operation::Domain ||
      operation == Operation::Nil)
    return;
  result.observation = make(operation, operand);
}

void TermPrinterPostVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &) {
  TermPrinting::Open &opened = printing.open.back();
  printing.out << opened.close;
  for (const std::string &symbol : opened.bound)
    printing.boundNames.leave(symbol);
  printing.open.pop_back();
  bool ground = true;
  for (const TermFacts &child : *sub)
    ground = ground && child.ground;
  closeNode(ground);
}

void TermPrinterPostVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &) {
  TermPrinting::Open &opened = printing.open.back();
  printing.out << opened.close;
  for (const std::string &symbol : opened.bound)
    printing.boundNames.leave(symbol);
  printing.open.pop_back();
  closeNode(false);
}

TermFacts writeTerm(SMTBackend::OutputBuffer &out, Theories::Theory &theory, Encodings &encodings,
                    const CountingPtr<SMTLibAbsyn::Expression> &expression,
                    const PrinterArgument::Names &bound) {
  TermPrinting printing(theory, encodings, out);
  for (auto *node = bound.get(); node; node = node->tail.get())
    printing.boundNames.hold(node->head);
  TermPrinterPreVisitor pre(printing);
  TermPrinterPostVisitor post(printing);
  TermFacts facts =
      Visitors::traverse<PrinterArgument, TermFacts>(expression, PrinterArgument{bound, {}}, pre, post);
  if (!printing.observations.empty()) {
    encodings.maps.record(printing.observations);
    encodings.listSets.record(printing.observations);
  }
  return facts;
}

} // namespace Cvc5Backend
