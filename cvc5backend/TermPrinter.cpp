#include "cvc5backend/TermPrinter.h"

#include "absyn/Expression.h"
#include "substitutions/LetElimination.h"
#include "theories/ClassifiedDispatch.h"

#include <functional>

namespace Cvc5Backend {

namespace {

bool bindsTerm(const SMTLibAbsyn::LetBinder &let) {
  for (const auto &sort : let.sorts)
    if (!sort->equals(SMTLibAbsyn::boolSort))
      return true;
  return false;
}

} // namespace

void TermPrinterPreVisitor::startNode() {
  printing.scope.sync(arg.depth);
  printing.out << arg.prefix;
  printing.starts.push_back(printing.out.size());
}

void TermPrinterPreVisitor::visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) {
  startNode();
  printing.out << printing.scope.symbols[static_cast<std::size_t>(node->index)];
  result = Visitors::keepArg();
}

void TermPrinterPreVisitor::visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) {
  startNode();
  printing.out << node->text;
  result = Visitors::keepArg();
}

void TermPrinterPreVisitor::visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) {
  MacroExpansion &macros = printing.encodings.macroExpansion;
  if ((printing.watchMaps || printing.watchListSets) && macros.isMacro(*node->function)) {
    if (CountingPtr<SMTLibAbsyn::Expression> let = macros.expand(*node)) {
      // The let of the parameters goes whatever it binds, and with it the
      // lets inside that would go here.
      printing.scope.sync(arg.depth);
      const SMTLibAbsyn::Expression *made = let.get();
      const bool watchMaps = printing.watchMaps;
      const std::function<bool(const SMTLibAbsyn::LetBinder &)> removed =
          [made, watchMaps](const SMTLibAbsyn::LetBinder &binder) {
            return &binder == made || (watchMaps && bindsTerm(binder));
          };
      result = letFreeResult.make(
          Substitutions::eliminateLets(let, printing.scope.sorts.inScope(), &removed), arg);
      return;
    }
  }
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
  printing.open.push_back({application.close, 0, application.operation, application.operand});
  if (application.listedPrefixes) {
    result = listedResult.make([&](std::vector<TermNodeArgument> &childArgs) {
      for (std::string &prefix : application.prefixes)
        childArgs.push_back(TermNodeArgument{arg.depth, std::move(prefix)});
    });
    return;
  }
  // Every argument follows a blank; the result object is shared by all
  // applications at the same depth.
  if (!spacedResult || spacedDepth != arg.depth) {
    spacedDepth = arg.depth;
    spacedResult = Visitors::uniSubArgs(TermNodeArgument{arg.depth, " "});
  }
  result = spacedResult;
}

void TermPrinterPreVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  printing.scope.sync(arg.depth);
  if (!node->getSort()->equals(SMTLibAbsyn::boolSort) || (printing.watchMaps && bindsTerm(*node))) {
    // Also the lets in it go that would go here; the engine visits the
    // let-free form in the let's place.
    static const std::function<bool(const SMTLibAbsyn::LetBinder &)> kBindsTerm = bindsTerm;
    result =
        letFreeResult.make(Substitutions::eliminateLets(node, printing.scope.sorts.inScope(),
                                                        printing.watchMaps ? &kBindsTerm : nullptr),
                           arg);
    return;
  }
  // A let around a formula stays; its bindings are parallel, as those of
  // a let of SMT-LIB 2.6, and seen by the body only.
  startNode();
  printing.out << "(let (";
  const std::size_t count = node->bound.size();
  result = listedResult.make([&](std::vector<TermNodeArgument> &childArgs) {
    printing.scope.holdLet(
        count,
        [&](std::size_t i) {
          std::string symbol = printing.boundNames.enter(node->names[i]);
          childArgs.push_back(TermNodeArgument{arg.depth, (i == 0 ? "(" : ") (") + symbol + " "});
          return symbol;
        },
        [&](std::size_t i) { return node->sorts[i]; });
    childArgs.push_back(TermNodeArgument{arg.depth + static_cast<std::uint32_t>(count), ")) "});
  });
  printing.open.push_back({")", count});
}

void TermPrinterPreVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  startNode();
  if (node->names.empty()) {
    // A quantifier over no variable is its body.
    printing.open.push_back({"", 0});
    result = Visitors::uniSubArgs(TermNodeArgument{arg.depth, std::string()});
    return;
  }
  printing.encodings.options.inputQuantifiers = true;
  printing.out << (node->quantifier == SMTLibAbsyn::QuantifierKind::Forall ? "(forall ("
                                                                           : "(exists (");
  for (std::size_t i = 0; i < node->names.size(); ++i) {
    std::string symbol = printing.boundNames.enter(node->names[i]);
    printing.out << (i == 0 ? "(" : " (") << symbol << ' '
                 << printing.encodings.sorts.text(node->sorts[i]) << ')';
    printing.scope.enter(std::move(symbol), node->sorts[i]);
  }
  printing.open.push_back({")", node->names.size()});
  result = Visitors::uniSubArgs(
      TermNodeArgument{static_cast<std::uint32_t>(printing.scope.depth()), ") "});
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
  if (sort.kind == SortKind::Map && printing.encodings.maps.watches(sort))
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
  const MapEncoding &maps = printing.encodings.maps;
  if (printing.watchMaps) {
    const SortFacts &sort = printing.encodings.sorts.facts(node.function->resultSort);
    if (sort.kind == SortKind::Map && maps.watches(sort))
      make(Operation::MapValue, &sort);
  }
  switch (operation) {
  case Operation::Other:
  case Operation::Domain:
  case Operation::Nil:
  case Operation::MapValue:
    return;
  case Operation::EmptyMap:
  case Operation::Apply:
  case Operation::Overwrite:
  case Operation::Range:
  case Operation::Restrict:
  case Operation::Subtract:
    if (!maps.watches(*operand))
      return;
    break;
  case Operation::Cons:
  case Operation::Append:
  case Operation::Nth:
  case Operation::Inds:
  case Operation::Elems:
    break;
  }
  result.observation = make(operation, operand);
}

void TermPrinterPostVisitor::closeBinder() {
  const TermPrinting::Open &opened = printing.open.back();
  printing.out << opened.close;
  // The variables were entered first to last; their scopes end in reverse.
  for (std::size_t i = 0; i < opened.bound; ++i)
    printing.boundNames.leave(printing.scope.symbols[i]);
  printing.scope.leave(opened.bound);
  printing.open.pop_back();
}

void TermPrinterPostVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &) {
  closeBinder();
  bool ground = true;
  for (const TermFacts &child : *sub)
    ground = ground && child.ground;
  closeNode(ground);
}

void TermPrinterPostVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &) {
  closeBinder();
  closeNode(false);
}

TermFacts writeTerm(SMTBackend::OutputBuffer &out, Theories::Theory &theory, Encodings &encodings,
                    const CountingPtr<SMTLibAbsyn::Expression> &expression,
                    const std::vector<BoundVariable> &around, std::vector<Observation> *kept) {
  TermPrinting printing(theory, encodings, out);
  for (const BoundVariable &variable : around) {
    printing.boundNames.hold(variable.symbol);
    printing.scope.enter(variable.symbol, variable.sort);
  }
  TermPrinterPreVisitor pre(printing);
  TermPrinterPostVisitor post(printing);
  const TermNodeArgument top{static_cast<std::uint32_t>(around.size()), std::string()};
  TermFacts facts = Visitors::traverse<TermNodeArgument, TermFacts>(expression, top, pre, post);
  if (kept) {
    *kept = std::move(printing.observations);
  } else if (!printing.observations.empty()) {
    encodings.maps.record(printing.observations);
    encodings.listSets.record(printing.observations);
  }
  return facts;
}

} // namespace Cvc5Backend
