/*
 * Turns a syntax tree back into text, in one growing character buffer. The walk runs on an
 * explicit stack of pending steps rather than on recursion: print pops a step, and a node step
 * calls accept, whose visit method only queues the node's parts through render and returns.
 * Nesting depth therefore costs entries in pending, not call stack. Spacing is settled by the
 * append functions: a token brings its own trailing space, and a closing parenthesis takes back
 * the space before it.
 */
#include "parser/PrintAbsyn.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Must stay above zero: append grows the buffer by doubling, which would never end from zero, and
// the terminator needs one byte even when the text is empty.
constexpr std::size_t kInitialCapacity = 2000;

// Ends the process, so callers can go on as if the allocation had succeeded and no caller of print
// has to handle a failure.
[[noreturn]] void outOfMemory() {
  std::fputs("Error: Out of memory while attempting to grow buffer!\n", stderr);
  std::exit(1);
}

} // namespace

PrintAbsyn::PrintAbsyn()
    : buffer(static_cast<char *>(std::malloc(kInitialCapacity))), capacity(kInitialCapacity) {
  if (!buffer)
    outOfMemory();
  buffer[0] = 0;
}

// Pointers returned by print point into this buffer and die with it.
PrintAbsyn::~PrintAbsyn() {
  std::free(buffer);
}

// The result belongs to the printer and holds only until the next print call or the printer's
// destruction. The tree must stay alive and unchanged during the call, because pending holds plain
// pointers to its nodes. Memory grown by an earlier call is kept and reused.
const char *PrintAbsyn::print(Visitable *root) {
  length = 0;
  buffer[0] = 0;
  pending.clear();
  render({node(root)});
  while (!pending.empty()) {
    // Copied and removed before it is run, because accept pushes onto pending: the node's parts
    // must land on top of the siblings still waiting, and a reference into the container might not
    // survive the pushes.
    Step step = pending.back();
    pending.pop_back();
    switch (step.kind) {
    case Step::Node:
      step.node->accept(this);
      break;
    case Step::Open:
      appendOpen();
      break;
    case Step::Close:
      appendClose();
      break;
    case Step::Token:
      appendToken(step.text, step.length);
      break;
    case Step::Quoted:
      appendQuoted(step.text, step.length);
      break;
    }
  }
  return buffer;
}

// Keeps the pointer and not the characters, so the text must outlive the step; the visit methods
// pass string literals.
PrintAbsyn::Step PrintAbsyn::word(const char *text) {
  return {Step::Token, nullptr, text, std::strlen(text)};
}

// Pushes the steps last to first, so that they are popped in the order written: open, word, close
// goes in as close, word, open. Steps for null nodes are dropped here, which is how absent
// annotations and the end of a list print nothing, and why print can call accept without a check.
void PrintAbsyn::render(std::initializer_list<Step> rendering) {
  for (auto step = rendering.end(); step != rendering.begin();) {
    --step;
    if (step->kind != Step::Node || step->node)
      pending.push_back(*step);
  }
}

void PrintAbsyn::appendOpen() {
  append("(", 1);
}

// Removes the one space left by the last token, so "(f a " becomes "(f a) ". Straight after an
// opening parenthesis there is no space to remove, and an empty list comes out as "() ".
void PrintAbsyn::appendClose() {
  if (length > 0 && buffer[length - 1] == ' ')
    buffer[--length] = 0;
  append(") ", 2);
}

// An empty token must not leave its space behind: appendClose strips only one, so a second would
// show before the parenthesis.
void PrintAbsyn::appendToken(const char *text, std::size_t size) {
  if (size == 0)
    return;
  append(text, size);
  append(" ", 1);
}

// The characters are copied as stored, with no escaping. Unlike appendToken this adds no space, so
// whatever comes next starts right after the closing quote.
void PrintAbsyn::appendQuoted(const char *text, std::size_t size) {
  append("\"", 1);
  append(text, size);
  append("\"", 1);
}

void PrintAbsyn::append(const char *text, std::size_t size) {
  // The extra byte is for the terminator, kept after every append. With capacity 2000, length 1990
  // and size 5000, 6991 bytes are needed, so the capacity goes to 4000 and then 8000.
  if (length + size + 1 > capacity) {
    std::size_t grown = capacity;
    while (length + size + 1 > grown)
      grown *= 2;
    char *larger = static_cast<char *>(std::realloc(buffer, grown));
    if (!larger)
      outOfMemory();
    buffer = larger;
    capacity = grown;
  }
  std::memcpy(buffer + length, text, size);
  length += size;
  buffer[length] = 0;
}

void PrintAbsyn::visitBenchmark(Benchmark *p) {
  render({open(), word("benchmark"), token(p->symbol), node(p->listAttribute), close()});
}

void PrintAbsyn::visitLogicAttribute(LogicAttribute *p) {
  render({word(":logic"), token(p->symbol)});
}

void PrintAbsyn::visitFamilyAttribute(FamilyAttribute *p) {
  render({word(":family"), token(p->symbol)});
}

void PrintAbsyn::visitAssumptionAttribute(AssumptionAttribute *p) {
  render({word(":assumption"), node(p->term)});
}

void PrintAbsyn::visitFormulaAttribute(FormulaAttribute *p) {
  render({word(":formula"), node(p->term)});
}

void PrintAbsyn::visitStatusAttribute(StatusAttribute *p) {
  render({word(":status"), node(p->status)});
}

void PrintAbsyn::visitExtraSortsAttribute(ExtraSortsAttribute *p) {
  render({word(":extrasorts"), open(), node(p->listSortDeclC), close()});
}

void PrintAbsyn::visitExtraFunsAttribute(ExtraFunsAttribute *p) {
  render({word(":extrafuns"), open(), node(p->listFunctionDeclC), close()});
}

void PrintAbsyn::visitNotesAttribute(NotesAttribute *p) {
  render({word(":notes"), quoted(p->string)});
}

void PrintAbsyn::visitAnnotationAttribute(AnnotationAttribute *p) {
  render({node(p->annotation)});
}

// A list node queues its element and then the rest of the list as one
// step, so a list of any length needs two pending steps at a time.
void PrintAbsyn::visitListAttribute(ListAttribute *p) {
  render({node(p->attribute), node(p->listAttribute)});
}

void PrintAbsyn::visitSatStatus(SatStatus *) {
  render({word("sat")});
}

void PrintAbsyn::visitUnSatStatus(UnSatStatus *) {
  render({word("unsat")});
}

void PrintAbsyn::visitUnknownStatus(UnknownStatus *) {
  render({word("unknown")});
}

void PrintAbsyn::visitIdentSort(IdentSort *p) {
  render({node(p->identifier)});
}

void PrintAbsyn::visitCompositeSort(CompositeSort *p) {
  render({open(), node(p->identifier), node(p->listSort), close()});
}

void PrintAbsyn::visitListSort(ListSort *p) {
  render({node(p->sort), node(p->listSort)});
}

void PrintAbsyn::visitSortDecl(SortDecl *p) {
  render({open(), node(p->identifier), token(p->numeral), node(p->listAnnotation), close()});
}

void PrintAbsyn::visitSortSynonymDecl(SortSynonymDecl *p) {
  render({open(), node(p->identifier), node(p->sort), node(p->listAnnotation), close()});
}

void PrintAbsyn::visitListSortDeclC(ListSortDeclC *p) {
  render({node(p->sortDeclC), node(p->listSortDeclC)});
}

void PrintAbsyn::visitConstantTerm(ConstantTerm *p) {
  render({node(p->specConstant)});
}

// Adds no parentheses of its own: the parser takes "(" and a symbol as an application that needs
// at least one argument, so a lone f printed as "(f)" would not parse.
void PrintAbsyn::visitNullaryTerm(NullaryTerm *p) {
  render({node(p->symbolRef)});
}

void PrintAbsyn::visitFunctionTerm(FunctionTerm *p) {
  render({open(), node(p->symbolRef), node(p->listTerm), close()});
}

// The list nodes print no parentheses, so the pair around the bindings is added here, while
// visitBinding adds one pair per binding: "(let ((x 1)) x) ".
void PrintAbsyn::visitLetTerm(LetTerm *p) {
  render({open(), word("let"), open(), node(p->listBindingC), close(), node(p->term), close()});
}

void PrintAbsyn::visitQuantifierTerm(QuantifierTerm *p) {
  render({open(), node(p->quantifier), open(), node(p->listSortedVariableC), close(), node(p->term),
          close()});
}

void PrintAbsyn::visitAnnotationTerm(AnnotationTerm *p) {
  render({open(), word("annot"), node(p->term), node(p->annotation), close()});
}

void PrintAbsyn::visitListTerm(ListTerm *p) {
  render({node(p->term), node(p->listTerm)});
}

void PrintAbsyn::visitBinding(Binding *p) {
  render({open(), token(p->symbol), node(p->term), close()});
}

void PrintAbsyn::visitListBindingC(ListBindingC *p) {
  render({node(p->bindingC), node(p->listBindingC)});
}

void PrintAbsyn::visitAllQuantifier(AllQuantifier *) {
  render({word("forall")});
}

void PrintAbsyn::visitExQuantifier(ExQuantifier *) {
  render({word("exists")});
}

void PrintAbsyn::visitIdentifierRef(IdentifierRef *p) {
  render({node(p->identifier)});
}

void PrintAbsyn::visitCastIdentifierRef(CastIdentifierRef *p) {
  render({open(), word("as"), node(p->identifier), node(p->sort), close()});
}

void PrintAbsyn::visitConstantDecl(ConstantDecl *p) {
  render({open(), node(p->specConstant), node(p->sort), node(p->listAnnotation), close()});
}

void PrintAbsyn::visitMetaConstantDecl(MetaConstantDecl *p) {
  render({open(), node(p->metaConstant), node(p->sort), node(p->listAnnotation), close()});
}

void PrintAbsyn::visitFunctionDecl(FunctionDecl *p) {
  render({open(), node(p->identifier), node(p->listSort), node(p->listAnnotation), close()});
}

// The parentheses around the parameters join the one from visitSortedVariable, as in "(f ((x S))
// x) ". The parser tells a macro from a plain function declaration by those two parentheses
// followed by a symbol.
void PrintAbsyn::visitMacroDecl(MacroDecl *p) {
  render({open(), node(p->identifier), open(), node(p->listSortedVariableC), close(), node(p->term),
          node(p->listAnnotation), close()});
}

void PrintAbsyn::visitListFunctionDeclC(ListFunctionDeclC *p) {
  render({node(p->functionDeclC), node(p->listFunctionDeclC)});
}

void PrintAbsyn::visitSortedVariable(SortedVariable *p) {
  render({open(), token(p->symbol), node(p->sort), close()});
}

void PrintAbsyn::visitListSortedVariableC(ListSortedVariableC *p) {
  render({node(p->sortedVariableC), node(p->listSortedVariableC)});
}

void PrintAbsyn::visitNumConstant(NumConstant *p) {
  render({token(p->numeral)});
}

void PrintAbsyn::visitRatConstant(RatConstant *p) {
  render({token(p->rational)});
}

void PrintAbsyn::visitHexConstant(HexConstant *p) {
  render({token(p->hexadecimal)});
}

void PrintAbsyn::visitBinConstant(BinConstant *p) {
  render({token(p->binary)});
}

void PrintAbsyn::visitStringConstant(StringConstant *p) {
  render({quoted(p->string)});
}

void PrintAbsyn::visitNumMetaConstant(NumMetaConstant *) {
  render({word("NUMERAL")});
}

void PrintAbsyn::visitRatMetaConstant(RatMetaConstant *) {
  render({word("RATIONAL")});
}

void PrintAbsyn::visitHexMetaConstant(HexMetaConstant *) {
  render({word("HEXADECIMAL")});
}

void PrintAbsyn::visitBinMetaConstant(BinMetaConstant *) {
  render({word("BINARY")});
}

void PrintAbsyn::visitStringMetaConstant(StringMetaConstant *) {
  render({word("STRING")});
}

void PrintAbsyn::visitSymbolIdent(SymbolIdent *p) {
  render({token(p->symbol)});
}

void PrintAbsyn::visitIndexIdent(IndexIdent *p) {
  render({open(), word("ind"), token(p->symbol), node(p->listIndexC), close()});
}

void PrintAbsyn::visitIndex(Index *p) {
  render({token(p->numeral)});
}

void PrintAbsyn::visitListIndexC(ListIndexC *p) {
  render({node(p->indexC), node(p->listIndexC)});
}

void PrintAbsyn::visitAttrAnnotation(AttrAnnotation *p) {
  render({token(p->keyword), node(p->attrParam)});
}

void PrintAbsyn::visitListAnnotation(ListAnnotation *p) {
  render({node(p->annotation), node(p->listAnnotation)});
}

void PrintAbsyn::visitSomeAttrParam(SomeAttrParam *p) {
  render({node(p->sExpr)});
}

// Prints nothing, leaving the keyword alone with the space its token brought.
void PrintAbsyn::visitNoAttrParam(NoAttrParam *) {}

void PrintAbsyn::visitConstantSExpr(ConstantSExpr *p) {
  render({node(p->specConstant)});
}

void PrintAbsyn::visitSymbolSExpr(SymbolSExpr *p) {
  render({token(p->symbol)});
}

void PrintAbsyn::visitParenSExpr(ParenSExpr *p) {
  render({open(), node(p->listSExpr), close()});
}

void PrintAbsyn::visitListSExpr(ListSExpr *p) {
  render({node(p->sExpr), node(p->listSExpr)});
}

// The categories are abstract: accept never reaches these.

void PrintAbsyn::visitBenchmarkC(BenchmarkC *) {}

void PrintAbsyn::visitAttribute(Attribute *) {}

void PrintAbsyn::visitStatus(Status *) {}

void PrintAbsyn::visitSort(Sort *) {}

void PrintAbsyn::visitSortDeclC(SortDeclC *) {}

void PrintAbsyn::visitTerm(Term *) {}

void PrintAbsyn::visitBindingC(BindingC *) {}

void PrintAbsyn::visitQuantifier(Quantifier *) {}

void PrintAbsyn::visitSymbolRef(SymbolRef *) {}

void PrintAbsyn::visitFunctionDeclC(FunctionDeclC *) {}

void PrintAbsyn::visitSortedVariableC(SortedVariableC *) {}

void PrintAbsyn::visitSpecConstant(SpecConstant *) {}

void PrintAbsyn::visitMetaConstant(MetaConstant *) {}

void PrintAbsyn::visitIdentifier(Identifier *) {}

void PrintAbsyn::visitIndexC(IndexC *) {}

void PrintAbsyn::visitAnnotation(Annotation *) {}

void PrintAbsyn::visitAttrParam(AttrParam *) {}

void PrintAbsyn::visitSExpr(SExpr *) {}

// The longest 32-bit value, -2147483648, takes 11 characters and a terminator, which fits. No
// space is added after the number.
void PrintAbsyn::visitInteger(int x) {
  char text[16];
  int size = std::snprintf(text, sizeof text, "%d", x);
  append(text, static_cast<std::size_t>(size));
}

// %g keeps six significant digits, so 0.1234567 prints as 0.123457.
void PrintAbsyn::visitDouble(double x) {
  char text[32];
  int size = std::snprintf(text, sizeof text, "%g", x);
  append(text, static_cast<std::size_t>(size));
}

void PrintAbsyn::visitChar(char x) {
  // The array has no terminator, so sizeof is exactly the three characters to append.
  const char text[] = {'\'', x, '\''};
  append(text, sizeof text);
}

void PrintAbsyn::visitString(const std::string &x) {
  appendQuoted(x.data(), x.size());
}

// The text is copied into the returned string before the printer is destroyed and frees its
// buffer.
std::string printNode(Visitable *node) {
  PrintAbsyn printer;
  return printer.print(node);
}
