#pragma once

#include "backend/FunctionLineariser.h"
#include "backend/PrinterArgument.h"
#include "backend/PrinterContext.h"
#include "visitors/Traverse.h"

#include <cstdint>
#include <vector>

namespace SMTBackend {

// Writes each node's opening text: prefix, name or opening parenthesis,
// and decides the names and prefixes of the children.
class PrinterPreVisitor
    : public Visitors::ArgExpressionVisitor<SMTLibAbsyn::PrinterArgument, std::int32_t,
                                            CountingPtr<Visitors::PreVisitResult>> {
public:
  explicit PrinterPreVisitor(PrinterContext &context);

  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override;
  void visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) override;
  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;

private:
  PrinterContext &context;
  FunctionLineariser lineariser;
  // The children's argument of the last application, reused while the
  // depth stays the same, so that an application costs no allocation.
  CountingPtr<Visitors::PreVisitResult> argumentsResult;
  std::uint32_t argumentsDepth = 0;
};

// Writes the closing parentheses once a node's children are printed.
class PrinterPostVisitor
    : public Visitors::ArgExpressionVisitor<SMTLibAbsyn::PrinterArgument,
                                            const std::vector<std::int32_t> *, std::int32_t> {
public:
  explicit PrinterPostVisitor(PrinterContext &context) : context(context) {}

  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override;
  void visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) override;
  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;

private:
  PrinterContext &context;
};

// Prints expression in SMT-LIB 1.2 syntax, without a line end. Let names
// are numbered afresh for every call.
void writeExpression(OutputBuffer &out, Theories::Theory *theory, NameMangler &mangler,
                     const CountingPtr<SMTLibAbsyn::Expression> &expression);

} // namespace SMTBackend
