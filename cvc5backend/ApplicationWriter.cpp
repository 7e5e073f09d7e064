#include "cvc5backend/ApplicationWriter.h"

#include "absyn/FunctionApp.h"
#include "theories/ClassifiedDispatch.h"
#include "theories/TupleSortCtor.h"

namespace Cvc5Backend {

using SMTLibAbsyn::Sort;

namespace {

const CountingPtr<Sort> &firstArgSort(const ApplicationWriter::App &app) {
  return app->function->argSorts.front();
}

const CountingPtr<Sort> &lastArgSort(const ApplicationWriter::App &app) {
  return app->function->argSorts.back();
}

// The element sort of a set sort, or of a list sort.
const CountingPtr<Sort> &elementOf(const CountingPtr<Sort> &collection) {
  return collection->args.front();
}

} // namespace

void ApplicationWriter::visitFunction(const App &app) {
  const std::string &symbol = encodings.symbols.functionSymbol(*app->function);
  if (app->args.empty()) {
    out << symbol;
    return;
  }
  open(symbol);
}

void ApplicationWriter::visitTrue(const App &) {
  out << "true";
}
void ApplicationWriter::visitFalse(const App &) {
  out << "false";
}
void ApplicationWriter::visitNot(const App &) {
  open("not");
}
void ApplicationWriter::visitImplies(const App &) {
  open("=>");
}
void ApplicationWriter::visitAnd(const App &) {
  open("and");
}
void ApplicationWriter::visitOr(const App &) {
  open("or");
}
void ApplicationWriter::visitXor(const App &) {
  open("xor");
}
void ApplicationWriter::visitEq(const App &) {
  open("=");
}
void ApplicationWriter::visitIte(const App &) {
  open("ite");
}

void ApplicationWriter::visitDistinct(const App &app) {
  if (app->args.size() < 2) {
    // Fewer than two values are always pairwise distinct, and cvc5 takes
    // no distinct of fewer.
    out << "true";
    complete = true;
    return;
  }
  open("distinct");
}

void ApplicationWriter::visitNeg(const App &) {
  open("-");
}
void ApplicationWriter::visitMinus(const App &) {
  open("-");
}
void ApplicationWriter::visitPlus(const App &) {
  open("+");
}
void ApplicationWriter::visitTimes(const App &) {
  open("*");
}
void ApplicationWriter::visitLeq(const App &) {
  open("<=");
}
void ApplicationWriter::visitLt(const App &) {
  open("<");
}
void ApplicationWriter::visitGeq(const App &) {
  open(">=");
}
void ApplicationWriter::visitGt(const App &) {
  open(">");
}

void ApplicationWriter::openWithElement(const char *symbol, const CountingPtr<Sort> &element) {
  open(symbol);
  const std::string &opening = encodings.sets.elementOpening(encodings.sorts.facts(element));
  if (opening.empty())
    return;
  listedPrefixes = true;
  prefixes.assign({" " + opening + " ", ") "});
}

void ApplicationWriter::visitEmptySet(const App &app) {
  out << encodings.sets.empty(encodings.sorts.facts(app->getSort()));
}
void ApplicationWriter::visitInsert(const App &app) {
  openWithElement("set.insert", firstArgSort(app));
}
void ApplicationWriter::visitIn(const App &app) {
  openWithElement("set.member", firstArgSort(app));
}
void ApplicationWriter::visitSubset(const App &) {
  open("set.subset");
}
void ApplicationWriter::visitUnion(const App &) {
  open("set.union");
}
void ApplicationWriter::visitInter(const App &) {
  open("set.inter");
}
void ApplicationWriter::visitSetminus(const App &) {
  open("set.minus");
}
namespace {

// Whether an application is a cartesian product.
class ProductProbe : public Theories::FunctionVisitor {
public:
  void visitFunction(const App &) override {}
  void visitProduct(const App &) override { found = true; }
  bool found = false;
};

} // namespace

void ApplicationWriter::visitCard(const App &app) {
  if (app->args.size() == 1) {
    if (auto *inner = dynamic_cast<SMTLibAbsyn::FunctionApp *>(app->args.front().get())) {
      ProductProbe probe;
      Theories::acceptClassified(theory, CountingPtr<SMTLibAbsyn::FunctionApp>(inner), probe);
      if (probe.found) {
        // The product has as many tuples as the product of its factors'
        // cardinalities, which cvc5 finds where it does not count the
        // rows of rel.product.
        cardOfProduct = true;
        listedPrefixes = true;
        prefixes.assign({""});
        close = "";
        return;
      }
    }
  }
  encodings.sets.noteCard(encodings.sorts.facts(elementOf(lastArgSort(app))));
  open("set.card");
}

void ApplicationWriter::visitNil(const App &app) {
  note(Operation::Nil, app->getSort());
  out << "(as seq.empty " << encodings.sorts.text(app->getSort()) << ')';
}
void ApplicationWriter::visitCons(const App &app) {
  note(Operation::Cons, app->getSort());
  open("seq.++");
  listedPrefixes = true;
  prefixes.assign({" (seq.unit ", ") "});
}
void ApplicationWriter::visitHead(const App &app) {
  open(encodings.lists.helper(ListEncoding::Helper::Head, encodings.sorts.facts(lastArgSort(app))));
}
void ApplicationWriter::visitTail(const App &app) {
  open(encodings.lists.helper(ListEncoding::Helper::Tail, encodings.sorts.facts(lastArgSort(app))));
}
void ApplicationWriter::visitAppend(const App &app) {
  note(Operation::Append, app->getSort());
  open("seq.++");
}
void ApplicationWriter::visitLength(const App &) {
  open("seq.len");
}
void ApplicationWriter::visitNth(const App &app) {
  note(Operation::Nth, lastArgSort(app));
  open(encodings.lists.helper(ListEncoding::Helper::Nth, encodings.sorts.facts(lastArgSort(app))));
}

void ApplicationWriter::note(Operation seen, const CountingPtr<Sort> &sort) {
  operation = seen;
  operand = &encodings.sorts.facts(sort);
}

void ApplicationWriter::openMapFunction(MapEncoding::Function which, const CountingPtr<Sort> &map,
                                        Operation seen) {
  note(seen, map);
  const std::string &symbol = encodings.maps.symbol(which, *operand);
  if (which == MapEncoding::Function::EmptyMap) {
    out << symbol;
    return;
  }
  open(symbol);
}

void ApplicationWriter::visitEmptyMap(const App &app) {
  openMapFunction(MapEncoding::Function::EmptyMap, app->getSort(), Operation::EmptyMap);
}
void ApplicationWriter::visitApply(const App &app) {
  openMapFunction(MapEncoding::Function::Apply, firstArgSort(app), Operation::Apply);
}
void ApplicationWriter::visitOverwrite(const App &app) {
  openMapFunction(MapEncoding::Function::Overwrite, firstArgSort(app), Operation::Overwrite);
}
void ApplicationWriter::visitDomain(const App &app) {
  openMapFunction(MapEncoding::Function::Domain, firstArgSort(app), Operation::Domain);
}
void ApplicationWriter::visitRange(const App &app) {
  openMapFunction(MapEncoding::Function::Range, firstArgSort(app), Operation::Range);
}
void ApplicationWriter::visitRestrict(const App &app) {
  openMapFunction(MapEncoding::Function::Restrict, firstArgSort(app), Operation::Restrict);
}
void ApplicationWriter::visitSubtract(const App &app) {
  openMapFunction(MapEncoding::Function::Subtract, firstArgSort(app), Operation::Subtract);
}

void ApplicationWriter::visitTuple(const App &) {
  open("tuple");
}

void ApplicationWriter::visitProject(const App &app) {
  // Positions count from 1 in the input, from 0 in cvc5.
  const auto &indices = app->function->name.indices;
  std::int32_t position = 0;
  if (indices.size() > 1)
    Theories::readIndexNumber(indices[1], position);
  out << "((_ tuple.select " << (position - 1) << ')';
}

void ApplicationWriter::visitProduct(const App &app) {
  const std::size_t factors = app->args.size();
  listedPrefixes = true;
  prefixes.clear();
  if (cardOfProduct) {
    cardOfProduct = false;
    for (const auto &factor : app->function->argSorts)
      encodings.sets.noteCard(encodings.sorts.facts(elementOf(factor)));
    if (factors > 1)
      out << "(*";
    for (std::size_t i = 0; i < factors; ++i)
      prefixes.push_back(i == 0 ? (factors > 1 ? " (set.card " : "(set.card ") : ") (set.card ");
    close = factors > 1 ? "))" : ")";
    return;
  }
  // rel.product joins the rows of two relations; more factors nest to the
  // left, and a single factor is its own product.
  if (factors == 1) {
    prefixes.push_back("");
    close = "";
    return;
  }
  out << "(rel.product";
  for (std::size_t i = 2; i < factors; ++i)
    out << " (rel.product";
  for (std::size_t i = 0; i < factors; ++i)
    prefixes.push_back(i < 2 ? " " : ") ");
}

void ApplicationWriter::visitInds(const App &app) {
  note(Operation::Inds, firstArgSort(app));
  open(encodings.listSets.symbol(ListSetEncoding::Function::Inds,
                                 encodings.sorts.facts(firstArgSort(app))));
}
void ApplicationWriter::visitElems(const App &app) {
  note(Operation::Elems, firstArgSort(app));
  open(encodings.listSets.symbol(ListSetEncoding::Function::Elems,
                                 encodings.sorts.facts(firstArgSort(app))));
}

} // namespace Cvc5Backend
