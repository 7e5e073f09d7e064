#include "backend/FunctionLineariser.h"

#include "absyn/FunctionApp.h"

#include <cstdlib>

namespace SMTBackend {

namespace {

const CountingPtr<SMTLibAbsyn::Sort> &firstArgSort(const FunctionLineariser::App &app) {
  return app->function->argSorts.front();
}

const CountingPtr<SMTLibAbsyn::Sort> &lastArgSort(const FunctionLineariser::App &app) {
  return app->function->argSorts.back();
}

// The number an index stands for: its leading decimal digits, with a sign.
long indexValue(const std::string &index) {
  return std::strtol(index.c_str(), nullptr, 10);
}

} // namespace

std::string tupleName(std::size_t arity) {
  return "tuple_" + std::to_string(arity);
}

std::string projectionName(std::size_t arity, std::size_t position) {
  return "project_" + std::to_string(arity) + "_" + std::to_string(position);
}

std::string productName(std::size_t arity) {
  return "product_" + std::to_string(arity);
}

void FunctionLineariser::writeOperation(const char *operation,
                                        const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  out << operation << '_';
  mangler.writeSort(out, sort);
}

void FunctionLineariser::visitFunction(const App &app) {
  mangler.writeFunctionName(out, *app->function);
}

void FunctionLineariser::visitEq(const App &app) {
  out << (firstArgSort(app)->equals(SMTLibAbsyn::boolSort) ? "iff" : "=");
}

void FunctionLineariser::visitIte(const App &app) {
  out << (app->getSort()->equals(SMTLibAbsyn::boolSort) ? "if_then_else" : "ite");
}

void FunctionLineariser::visitNeg(const App &) {
  out << '~';
}
void FunctionLineariser::visitMinus(const App &) {
  out << '-';
}
void FunctionLineariser::visitPlus(const App &) {
  out << '+';
}
void FunctionLineariser::visitTimes(const App &) {
  out << '*';
}
void FunctionLineariser::visitLeq(const App &) {
  out << "<=";
}
void FunctionLineariser::visitLt(const App &) {
  out << '<';
}
void FunctionLineariser::visitGeq(const App &) {
  out << ">=";
}
void FunctionLineariser::visitGt(const App &) {
  out << '>';
}

void FunctionLineariser::visitEmptySet(const App &app) {
  writeOperation("emptySet", app->getSort());
}
void FunctionLineariser::visitInsert(const App &app) {
  writeOperation("insert", app->getSort());
}
void FunctionLineariser::visitIn(const App &app) {
  writeOperation("in", lastArgSort(app));
}
void FunctionLineariser::visitSubset(const App &app) {
  writeOperation("subset", lastArgSort(app));
}
void FunctionLineariser::visitUnion(const App &app) {
  writeOperation("union", app->getSort());
}
void FunctionLineariser::visitInter(const App &app) {
  writeOperation("inter", app->getSort());
}
void FunctionLineariser::visitSetminus(const App &app) {
  writeOperation("setminus", app->getSort());
}
void FunctionLineariser::visitCard(const App &app) {
  writeOperation("card", lastArgSort(app));
}

void FunctionLineariser::visitNil(const App &app) {
  writeOperation("nil", app->getSort());
}
void FunctionLineariser::visitCons(const App &app) {
  writeOperation("cons", app->getSort());
}
void FunctionLineariser::visitHead(const App &app) {
  writeOperation("head", lastArgSort(app));
}
void FunctionLineariser::visitTail(const App &app) {
  writeOperation("tail", lastArgSort(app));
}
void FunctionLineariser::visitAppend(const App &app) {
  writeOperation("append", app->getSort());
}
void FunctionLineariser::visitLength(const App &app) {
  writeOperation("length", lastArgSort(app));
}
void FunctionLineariser::visitNth(const App &app) {
  writeOperation("nth", lastArgSort(app));
}

void FunctionLineariser::visitEmptyMap(const App &app) {
  writeOperation("emptyMap", app->getSort());
}
void FunctionLineariser::visitApply(const App &app) {
  writeOperation("apply", firstArgSort(app));
}
void FunctionLineariser::visitOverwrite(const App &app) {
  writeOperation("overwrite", app->getSort());
}
void FunctionLineariser::visitDomain(const App &app) {
  writeOperation("domain", firstArgSort(app));
}
void FunctionLineariser::visitRange(const App &app) {
  writeOperation("range", firstArgSort(app));
}
void FunctionLineariser::visitRestrict(const App &app) {
  writeOperation("restrict", app->getSort());
}
void FunctionLineariser::visitSubtract(const App &app) {
  writeOperation("subtract", app->getSort());
}

// The tuple operations carry arity and position in their names. They are
// written in plain decimal, as the relation axioms declare them, whatever
// form the input gave the indices (a leading zero, a sign).
void FunctionLineariser::visitTuple(const App &app) {
  out << tupleName(app->function->argSorts.size()) << '_';
  mangler.writeSort(out, app->getSort());
}

void FunctionLineariser::visitProject(const App &app) {
  const auto &indices = app->function->name.indices;
  const long position = indices.size() > 1 ? indexValue(indices[1]) : 0;
  out << projectionName(firstArgSort(app)->args.size(), static_cast<std::size_t>(position)) << '_';
  mangler.writeSort(out, firstArgSort(app));
}

void FunctionLineariser::visitProduct(const App &app) {
  out << productName(app->function->argSorts.size()) << '_';
  mangler.writeSort(out, app->getSort());
}

void FunctionLineariser::visitInds(const App &app) {
  writeOperation("inds", firstArgSort(app));
}
void FunctionLineariser::visitElems(const App &app) {
  writeOperation("elems", firstArgSort(app));
}

} // namespace SMTBackend
