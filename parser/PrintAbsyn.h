#pragma once

#include "parser/ParseTree.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// Renders a parse-tree node back to concrete syntax on one line, for
// messages: tokens separated by single spaces, no space after "(" or before
// ")", strings quoted without escapes. The text normally ends in one space.
//
// Children are not rendered by recursion: each visit pushes the steps of its
// rendering onto a work stack, which print drains, so list length and tree
// depth cost no call stack.
class PrintAbsyn : public Visitor {
public:
  PrintAbsyn();
  PrintAbsyn(const PrintAbsyn &) = delete;
  PrintAbsyn &operator=(const PrintAbsyn &) = delete;
  ~PrintAbsyn() override;

  // Empties the buffer, renders the node and returns the text, which stays
  // valid until the next print or the printer's destruction.
  const char *print(Visitable *node);

  void visitBenchmark(Benchmark *p) override;
  void visitLogicAttribute(LogicAttribute *p) override;
  void visitFamilyAttribute(FamilyAttribute *p) override;
  void visitAssumptionAttribute(AssumptionAttribute *p) override;
  void visitFormulaAttribute(FormulaAttribute *p) override;
  void visitStatusAttribute(StatusAttribute *p) override;
  void visitExtraSortsAttribute(ExtraSortsAttribute *p) override;
  void visitExtraFunsAttribute(ExtraFunsAttribute *p) override;
  void visitNotesAttribute(NotesAttribute *p) override;
  void visitAnnotationAttribute(AnnotationAttribute *p) override;
  void visitListAttribute(ListAttribute *p) override;
  void visitSatStatus(SatStatus *p) override;
  void visitUnSatStatus(UnSatStatus *p) override;
  void visitUnknownStatus(UnknownStatus *p) override;
  void visitIdentSort(IdentSort *p) override;
  void visitCompositeSort(CompositeSort *p) override;
  void visitListSort(ListSort *p) override;
  void visitSortDecl(SortDecl *p) override;
  void visitSortSynonymDecl(SortSynonymDecl *p) override;
  void visitListSortDeclC(ListSortDeclC *p) override;
  void visitConstantTerm(ConstantTerm *p) override;
  void visitNullaryTerm(NullaryTerm *p) override;
  void visitFunctionTerm(FunctionTerm *p) override;
  void visitLetTerm(LetTerm *p) override;
  void visitQuantifierTerm(QuantifierTerm *p) override;
  void visitAnnotationTerm(AnnotationTerm *p) override;
  void visitListTerm(ListTerm *p) override;
  void visitBinding(Binding *p) override;
  void visitListBindingC(ListBindingC *p) override;
  void visitAllQuantifier(AllQuantifier *p) override;
  void visitExQuantifier(ExQuantifier *p) override;
  void visitIdentifierRef(IdentifierRef *p) override;
  void visitCastIdentifierRef(CastIdentifierRef *p) override;
  void visitConstantDecl(ConstantDecl *p) override;
  void visitMetaConstantDecl(MetaConstantDecl *p) override;
  void visitFunctionDecl(FunctionDecl *p) override;
  void visitMacroDecl(MacroDecl *p) override;
  void visitListFunctionDeclC(ListFunctionDeclC *p) override;
  void visitSortedVariable(SortedVariable *p) override;
  void visitListSortedVariableC(ListSortedVariableC *p) override;
  void visitNumConstant(NumConstant *p) override;
  void visitRatConstant(RatConstant *p) override;
  void visitHexConstant(HexConstant *p) override;
  void visitBinConstant(BinConstant *p) override;
  void visitStringConstant(StringConstant *p) override;
  void visitNumMetaConstant(NumMetaConstant *p) override;
  void visitRatMetaConstant(RatMetaConstant *p) override;
  void visitHexMetaConstant(HexMetaConstant *p) override;
  void visitBinMetaConstant(BinMetaConstant *p) override;
  void visitStringMetaConstant(StringMetaConstant *p) override;
  void visitSymbolIdent(SymbolIdent *p) override;
  void visitIndexIdent(IndexIdent *p) override;
  void visitIndex(Index *p) override;
  void visitListIndexC(ListIndexC *p) override;
  void visitAttrAnnotation(AttrAnnotation *p) override;
  void visitListAnnotation(ListAnnotation *p) override;
  void visitSomeAttrParam(SomeAttrParam *p) override;
  void visitNoAttrParam(NoAttrParam *p) override;
  void visitConstantSExpr(ConstantSExpr *p) override;
  void visitSymbolSExpr(SymbolSExpr *p) override;
  void visitParenSExpr(ParenSExpr *p) override;
  void visitListSExpr(ListSExpr *p) override;
  void visitBenchmarkC(BenchmarkC *p) override;
  void visitAttribute(Attribute *p) override;
  void visitStatus(Status *p) override;
  void visitSort(Sort *p) override;
  void visitSortDeclC(SortDeclC *p) override;
  void visitTerm(Term *p) override;
  void visitBindingC(BindingC *p) override;
  void visitQuantifier(Quantifier *p) override;
  void visitSymbolRef(SymbolRef *p) override;
  void visitFunctionDeclC(FunctionDeclC *p) override;
  void visitSortedVariableC(SortedVariableC *p) override;
  void visitSpecConstant(SpecConstant *p) override;
  void visitMetaConstant(MetaConstant *p) override;
  void visitIdentifier(Identifier *p) override;
  void visitIndexC(IndexC *p) override;
  void visitAnnotation(Annotation *p) override;
  void visitAttrParam(AttrParam *p) override;
  void visitSExpr(SExpr *p) override;
  void visitInteger(int x) override;
  void visitDouble(double x) override;
  void visitChar(char x) override;
  void visitString(const std::string &x) override;

private:
  // One step of a rendering still to do.
  struct Step {
    enum Kind { Node, Open, Close, Token, Quoted } kind;
    Visitable *node;
    const char *text;
    std::size_t length;
  };
  static Step node(Visitable *child) { return {Step::Node, child, nullptr, 0}; }
  static Step open() { return {Step::Open, nullptr, nullptr, 0}; }
  static Step close() { return {Step::Close, nullptr, nullptr, 0}; }
  static Step word(const char *text);
  static Step token(const std::string &text) {
    return {Step::Token, nullptr, text.data(), text.size()};
  }
  static Step quoted(const std::string &text) {
    return {Step::Quoted, nullptr, text.data(), text.size()};
  }
  // Queues the steps to run in the order given; null children are skipped.
  void render(std::initializer_list<Step> rendering);

  void appendOpen();
  void appendClose();
  void appendToken(const char *text, std::size_t length);
  void appendQuoted(const char *text, std::size_t length);
  void append(const char *text, std::size_t length);

  std::vector<Step> pending;
  char *buffer;
  std::size_t length = 0;
  std::size_t capacity;
};

// The rendering of one node as a string, for messages.
std::string printNode(Visitable *node);
