#include "parser/Parser.h"

#include "parser/ClassicFormHints.h"
#include "parser/Scanner.h"
#include "parser/SyntaxErrorDetail.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A hand-written parser for the benchmark grammar. Constructs of bounded
// depth (the benchmark, attributes, declarations, identifiers, annotations)
// are plain functions; the three that nest without bound (terms, sorts and
// S-expressions) each run on an explicit stack of frames, one frame per open
// parenthesis, so nesting costs no call stack.
//
// Nesting is limited the way a 10000-entry LR parse stack would limit it:
// StackDepth counts what such a stack would hold for the input read so far,
// starting with one entry for the initial state:
// - every token read is one entry; it is counted before the token is
//   checked, so where the stack is full a wrong token reports exhaustion;
// - a complete rule is one entry in place of its symbols;
// - the finished elements of a list are not counted while the list goes
//   on, so a list may be of any length; a complete list is one entry (an
//   S-expression's list, which may be empty, from its start);
// - the parenthesised variables of a quantifier or macro are three symbols
//   of that rule, and stay below its body.
// The grammar functions only say where a rule starts and ends and where a
// list takes an element or is complete. (f (f ...)) costs two entries per
// level, the "(" and the function symbol, and the innermost four: "(", f,
// its argument list and ")".

namespace {

constexpr std::size_t kMaxStackEntries = 10000;

// Thrown at the offending token, which is then the current one.
struct SyntaxError {
  // What the grammar admits there, where that is clear; else empty.
  std::string expected;
  // This language's spelling of a classic form the input seems to use.
  std::string hint;
};
struct StackExhausted {};

struct Disposer {
  void operator()(Visitable *node) const { disposeSubtree(node); }
};
template <class T> using Owned = std::unique_ptr<T, Disposer>;

// A list under construction: elements are appended in input order.
template <class List> struct ListBuilder {
  Owned<List> head;
  List *last = nullptr;

  template <class Element> void append(Element *element) {
    auto *node = new List(element);
    if (last)
      rest(last) = node;
    else
      head.reset(node);
    last = node;
  }
  bool empty() const { return !head; }
  List *release() {
    last = nullptr;
    return head.release();
  }

private:
  static List *&rest(List *node);
};

template <> ListAttribute *&ListBuilder<ListAttribute>::rest(ListAttribute *n) {
  return n->listAttribute;
}
template <> ListSort *&ListBuilder<ListSort>::rest(ListSort *n) {
  return n->listSort;
}
template <> ListSortDeclC *&ListBuilder<ListSortDeclC>::rest(ListSortDeclC *n) {
  return n->listSortDeclC;
}
template <> ListTerm *&ListBuilder<ListTerm>::rest(ListTerm *n) {
  return n->listTerm;
}
template <> ListBindingC *&ListBuilder<ListBindingC>::rest(ListBindingC *n) {
  return n->listBindingC;
}
template <> ListFunctionDeclC *&ListBuilder<ListFunctionDeclC>::rest(ListFunctionDeclC *n) {
  return n->listFunctionDeclC;
}
template <> ListSortedVariableC *&ListBuilder<ListSortedVariableC>::rest(ListSortedVariableC *n) {
  return n->listSortedVariableC;
}
template <> ListIndexC *&ListBuilder<ListIndexC>::rest(ListIndexC *n) {
  return n->listIndexC;
}
template <> ListAnnotation *&ListBuilder<ListAnnotation>::rest(ListAnnotation *n) {
  return n->listAnnotation;
}
template <> ListSExpr *&ListBuilder<ListSExpr>::rest(ListSExpr *n) {
  return n->listSExpr;
}

bool isSpecConstant(TokenKind kind) {
  return kind == TokenKind::Numeral || kind == TokenKind::Rational ||
         kind == TokenKind::Hexadecimal || kind == TokenKind::Binary || kind == TokenKind::String;
}

bool isMetaConstant(TokenKind kind) {
  return kind == TokenKind::NumeralMeta || kind == TokenKind::RationalMeta ||
         kind == TokenKind::HexadecimalMeta || kind == TokenKind::BinaryMeta ||
         kind == TokenKind::StringMeta;
}

bool startsSExpr(TokenKind kind) {
  return isSpecConstant(kind) || kind == TokenKind::Symbol || kind == TokenKind::OpenParen;
}

// A node with the position of its first token.
template <class Node> Node *placed(Node *node, SourcePosition position) {
  node->position = position;
  return node;
}

// The depth of that stack; the one place that counts it.
class StackDepth {
public:
  // A token is read.
  void token() { hold(); }
  // A list is complete.
  void completeList() { hold(); }
  // A finished element joins a list that goes on.
  void joinList() { --entries; }
  // Where a rule starts: the entries below it.
  std::size_t here() const { return entries; }
  // The rule that started at start is complete.
  void reduce(std::size_t start) { entries = start + 1; }

private:
  void hold() {
    if (++entries > kMaxStackEntries)
      throw StackExhausted();
  }

  std::size_t entries = 1; // the initial state
};

// A rule read by one function, complete when the function returns; it
// starts here or, for a tail, at the "(" its caller has read.
class Rule {
public:
  explicit Rule(StackDepth &depth) : Rule(depth, depth.here()) {}
  Rule(StackDepth &depth, std::size_t start) : depth(depth), start(start) {}
  Rule(const Rule &) = delete;
  Rule &operator=(const Rule &) = delete;
  ~Rule() { depth.reduce(start); }

private:
  StackDepth &depth;
  std::size_t start;
};

// An open parenthesis of a term whose inner term is being read.
struct TermFrame {
  SourcePosition position; // of the "("
  enum Kind {
    Arguments,   // "(" SymbolRef Term* . Term
    BindingTerm, // "(" "let" "(" Binding* "(" Symbol . Term
    LetBody,     // "(" "let" "(" [BindingC] ")" . Term
    Body,        // "(" Quantifier "(" [SortedVariableC] ")" . Term
    Annotated,   // "(" "annot" . Term
  } kind;
  std::size_t start;        // where the term started
  std::size_t bindingStart; // where the binding being read started
  Owned<SymbolRef> symbolRef;
  ListBuilder<ListTerm> arguments;
  ListBuilder<ListBindingC> bindings;
  std::string bindingSymbol;
  Owned<Quantifier> quantifier;
  Owned<ListSortedVariableC> variables;
};

// "(" Identifier Sort* . Sort
struct SortFrame {
  std::size_t start;
  Owned<Identifier> identifier;
  ListBuilder<ListSort> sorts;
};

// "(" SExpr* with more elements or the ")" to come
struct SExprFrame {
  std::size_t start;
  ListBuilder<ListSExpr> elements;
};

class Parser {
public:
  void parse(BenchmarkReceiver &receiver);
  // The token at which parsing stopped.
  const Token &offending() { return current(); }

private:
  Token &current() { return lookahead[first & 3]; }
  TokenKind kind() { return current().kind; }
  const Token &peek(unsigned distance);
  void advance();
  void shift();
  void expect(TokenKind expected, const char *what = nullptr);
  template <class ClassicHint>
  void expect(TokenKind expected, const char *what, ClassicHint classicHint);
  std::string take(TokenKind expected, const char *what = nullptr);
  template <class List, class Element> void append(ListBuilder<List> &list, Element *element);

  Attribute *parseAttribute();
  Attribute *readAttribute();
  Status *parseStatus();
  SortDeclC *parseSortDecl();
  SortDeclC *readSortDecl();
  FunctionDeclC *parseFunctionDecl();
  FunctionDeclC *readFunctionDecl();
  ListSortedVariableC *parseSortedVariables(const char *quantifier);
  SortedVariableC *parseSortedVariable(const char *quantifier);
  SpecConstant *parseSpecConstant();
  MetaConstant *parseMetaConstant();
  Identifier *parseIdentifier(const char *what);
  Identifier *parseIndexIdentTail(std::size_t start);
  SymbolRef *parseCastTail(std::size_t start);
  Annotation *parseAnnotation();
  ListAnnotation *parseAnnotations();
  Term *parseTerm();
  Term *beginTerm();
  const char *termExpected();
  bool inFletArguments();
  TermFrame &openTerm(TermFrame::Kind kind, std::size_t start, SourcePosition position);
  Term *resumeTerm(Term *finished);
  Term *closeTerm(Term *term);
  void beginBinding(TermFrame &frame);
  Sort *parseSort(const char *what = "a sort");
  SExpr *parseSExpr();

  Token lookahead[4];
  unsigned first = 0;
  unsigned buffered = 0;
  StackDepth depth;
  std::vector<TermFrame> termFrames;
  std::vector<SortFrame> sortFrames;
  std::vector<SExprFrame> sExprFrames;
};

const Token &Parser::peek(unsigned distance) {
  while (buffered <= distance) {
    nextToken(lookahead[(first + buffered) & 3]);
    ++buffered;
  }
  return lookahead[(first + distance) & 3];
}

// Moves past the current token.
void Parser::advance() {
  ++first;
  if (--buffered == 0) {
    nextToken(lookahead[first & 3]);
    buffered = 1;
  }
}

// Reads the current token, whose kind the caller has checked.
void Parser::shift() {
  depth.token();
  advance();
}

// what names the token for a message where its kind does not say enough.
void Parser::expect(TokenKind expected, const char *what) {
  depth.token();
  if (kind() != expected)
    throw SyntaxError{what ? what : expectedTokenText(expected), {}};
  advance();
}

// expect where SMT-LIB 1.2 writes a symbol: a Symbol found in the place of
// the expected token gets the hint that classicHint gives for its text.
template <class ClassicHint>
void Parser::expect(TokenKind expected, const char *what, ClassicHint classicHint) {
  depth.token();
  if (kind() != expected)
    throw SyntaxError{what,
                      kind() == TokenKind::Symbol ? classicHint(current().text) : std::string()};
  advance();
}

std::string Parser::take(TokenKind expected, const char *what) {
  depth.token();
  if (kind() != expected)
    throw SyntaxError{what ? what : expectedTokenText(expected), {}};
  std::string text = std::move(current().text);
  advance();
  return text;
}

template <class List, class Element>
void Parser::append(ListBuilder<List> &list, Element *element) {
  list.append(element);
  depth.joinList();
}

// BenchmarkC ::= "(" "benchmark" Symbol [Attribute] ")", then end of input
void Parser::parse(BenchmarkReceiver &receiver) {
  nextToken(lookahead[0]);
  buffered = 1;
  expect(TokenKind::OpenParen);
  expect(TokenKind::BenchmarkWord);
  receiver.benchmarkName(take(TokenKind::Symbol, "a symbol (the benchmark's name)"));
  do {
    receiver.attribute(parseAttribute());
    depth.joinList();
  } while (isAttributeName(kind()));
  depth.completeList();
  expect(TokenKind::CloseParen, "an attribute or ')'");
  if (kind() != TokenKind::EndOfInput)
    throw SyntaxError{"end of input (the benchmark is complete)", {}};
}

// Attribute ::= ":logic" Symbol | ":family" Symbol | ":assumption" Term
//             | ":formula" Term | ":status" Status
//             | ":extrasorts" "(" [SortDeclC] ")"
//             | ":extrafuns" "(" [FunctionDeclC] ")" | ":notes" String
//             | Annotation
Attribute *Parser::parseAttribute() {
  SourcePosition position = current().position;
  return placed(readAttribute(), position);
}

Attribute *Parser::readAttribute() {
  Rule rule(depth);
  TokenKind attribute = kind();
  if (attribute == TokenKind::Keyword)
    return new AnnotationAttribute(parseAnnotation());
  if (!isAttributeName(attribute)) {
    depth.token();
    throw SyntaxError{"an attribute", {}};
  }
  shift();
  switch (attribute) {
  case TokenKind::Logic:
    return new LogicAttribute(take(TokenKind::Symbol, "a symbol (the logic's name)"));
  case TokenKind::Family:
    return new FamilyAttribute(take(TokenKind::Symbol, "a symbol (the family's name)"));
  case TokenKind::Notes:
    return new NotesAttribute(take(TokenKind::String));
  case TokenKind::Assumption:
    return new AssumptionAttribute(parseTerm());
  case TokenKind::Formula:
    return new FormulaAttribute(parseTerm());
  case TokenKind::StatusKeyword:
    return new StatusAttribute(parseStatus());
  case TokenKind::ExtraSorts: {
    expect(TokenKind::OpenParen);
    ListBuilder<ListSortDeclC> declarations;
    do
      append(declarations, parseSortDecl());
    while (kind() == TokenKind::OpenParen);
    depth.completeList();
    expect(TokenKind::CloseParen, "another sort declaration or ')'");
    return new ExtraSortsAttribute(declarations.release());
  }
  case TokenKind::ExtraFuns: {
    expect(TokenKind::OpenParen);
    ListBuilder<ListFunctionDeclC> declarations;
    do
      append(declarations, parseFunctionDecl());
    while (kind() == TokenKind::OpenParen);
    depth.completeList();
    expect(TokenKind::CloseParen, "another function declaration or ')'");
    return new ExtraFunsAttribute(declarations.release());
  }
  default: // a Keyword, read above
    throw SyntaxError();
  }
}

// Status ::= "sat" | "unsat" | "unknown"
Status *Parser::parseStatus() {
  depth.token();
  Status *status = nullptr;
  switch (kind()) {
  case TokenKind::Sat:
    status = new SatStatus();
    break;
  case TokenKind::Unsat:
    status = new UnSatStatus();
    break;
  case TokenKind::Unknown:
    status = new UnknownStatus();
    break;
  default:
    throw SyntaxError{"sat, unsat or unknown", {}};
  }
  advance();
  return status;
}

// SortDeclC ::= "(" Identifier Numeral [Annotation] ")"
//             | "(" Identifier Sort [Annotation] ")"
SortDeclC *Parser::parseSortDecl() {
  SourcePosition position = current().position;
  return placed(readSortDecl(), position);
}

SortDeclC *Parser::readSortDecl() {
  Rule rule(depth);
  expect(TokenKind::OpenParen, "'(' of a sort declaration such as (E 0)",
         ClassicFormHints::extraSorts);
  Owned<Identifier> identifier(parseIdentifier("a symbol (the sort's name)"));
  if (kind() == TokenKind::Numeral) {
    std::string numeral = take(TokenKind::Numeral);
    Owned<ListAnnotation> annotations(parseAnnotations());
    expect(TokenKind::CloseParen, "an annotation or ')'");
    return new SortDecl(identifier.release(), std::move(numeral), annotations.release());
  }
  Owned<Sort> sort(parseSort("a numeral (the arity) or a sort"));
  Owned<ListAnnotation> annotations(parseAnnotations());
  expect(TokenKind::CloseParen, "an annotation or ')'");
  return new SortSynonymDecl(identifier.release(), sort.release(), annotations.release());
}

// FunctionDeclC ::= "(" SpecConstant Sort [Annotation] ")"
//                 | "(" MetaConstant Sort [Annotation] ")"
//                 | "(" Identifier [Sort] [Annotation] ")"
//                 | "(" Identifier "(" [SortedVariableC] ")" Term [Annotation] ")"
FunctionDeclC *Parser::parseFunctionDecl() {
  SourcePosition position = current().position;
  return placed(readFunctionDecl(), position);
}

FunctionDeclC *Parser::readFunctionDecl() {
  Rule rule(depth);
  expect(TokenKind::OpenParen, "'(' of a function declaration such as (f Int Int)");
  if (isSpecConstant(kind()) || isMetaConstant(kind())) {
    bool literal = isSpecConstant(kind());
    Owned<SpecConstant> constant(literal ? parseSpecConstant() : nullptr);
    Owned<MetaConstant> metaConstant(literal ? nullptr : parseMetaConstant());
    Owned<Sort> sort(parseSort());
    Owned<ListAnnotation> annotations(parseAnnotations());
    expect(TokenKind::CloseParen, "an annotation or ')'");
    if (literal)
      return new ConstantDecl(constant.release(), sort.release(), annotations.release());
    return new MetaConstantDecl(metaConstant.release(), sort.release(), annotations.release());
  }
  Owned<Identifier> identifier(parseIdentifier("a symbol (the function's name) or a literal"));
  // Two parentheses and a Symbol open the parameters of a macro; a sort
  // may open with two parentheses only before "ind".
  if (kind() == TokenKind::OpenParen && peek(1).kind == TokenKind::OpenParen &&
      peek(2).kind == TokenKind::Symbol) {
    Owned<ListSortedVariableC> parameters(parseSortedVariables(nullptr));
    Owned<Term> body(parseTerm());
    Owned<ListAnnotation> annotations(parseAnnotations());
    expect(TokenKind::CloseParen, "an annotation or ')'");
    return new MacroDecl(identifier.release(), parameters.release(), body.release(),
                         annotations.release());
  }
  ListBuilder<ListSort> sorts;
  do
    append(sorts, parseSort());
  while (kind() == TokenKind::Symbol || kind() == TokenKind::OpenParen);
  depth.completeList();
  bool annotated = kind() == TokenKind::Keyword;
  Owned<ListAnnotation> annotations(parseAnnotations());
  expect(TokenKind::CloseParen,
         annotated ? "an annotation or ')'" : "a sort, an annotation or ')'");
  return new FunctionDecl(identifier.release(), sorts.release(), annotations.release());
}

// "(" [SortedVariableC] ")": three symbols of the quantifier or macro that
// reads them, not a rule of their own, so they stay below its body.
// quantifier is "forall" or "exists", null for a macro.
ListSortedVariableC *Parser::parseSortedVariables(const char *quantifier) {
  expect(TokenKind::OpenParen);
  ListBuilder<ListSortedVariableC> variables;
  do
    append(variables, parseSortedVariable(quantifier));
  while (kind() == TokenKind::OpenParen);
  depth.completeList();
  expect(TokenKind::CloseParen, "another sorted variable or ')'");
  return variables.release();
}

// SortedVariableC ::= "(" Symbol Sort ")"
SortedVariableC *Parser::parseSortedVariable(const char *quantifier) {
  Rule rule(depth);
  expect(TokenKind::OpenParen, "'(' of a sorted variable such as (x Int)",
         [quantifier](const std::string &) {
           return quantifier ? ClassicFormHints::quantifiedVariables(quantifier) : std::string();
         });
  std::string symbol = take(TokenKind::Symbol, "a symbol (the variable's name)");
  Owned<Sort> sort(parseSort());
  expect(TokenKind::CloseParen);
  return new SortedVariable(std::move(symbol), sort.release());
}

// SpecConstant ::= Numeral | Rational | Hexadecimal | Binary | String
SpecConstant *Parser::parseSpecConstant() {
  switch (kind()) {
  case TokenKind::Numeral:
    return new NumConstant(take(TokenKind::Numeral));
  case TokenKind::Rational:
    return new RatConstant(take(TokenKind::Rational));
  case TokenKind::Hexadecimal:
    return new HexConstant(take(TokenKind::Hexadecimal));
  case TokenKind::Binary:
    return new BinConstant(take(TokenKind::Binary));
  case TokenKind::String:
    return new StringConstant(take(TokenKind::String));
  default: // the callers check the kind
    throw SyntaxError{"a literal", {}};
  }
}

// MetaConstant ::= "NUMERAL" | "RATIONAL" | "HEXADECIMAL" | "BINARY" | "STRING"
MetaConstant *Parser::parseMetaConstant() {
  depth.token();
  MetaConstant *meta = nullptr;
  switch (kind()) {
  case TokenKind::NumeralMeta:
    meta = new NumMetaConstant();
    break;
  case TokenKind::RationalMeta:
    meta = new RatMetaConstant();
    break;
  case TokenKind::HexadecimalMeta:
    meta = new HexMetaConstant();
    break;
  case TokenKind::BinaryMeta:
    meta = new BinMetaConstant();
    break;
  case TokenKind::StringMeta:
    meta = new StringMetaConstant();
    break;
  default: // the caller checks the kind
    throw SyntaxError{"NUMERAL, RATIONAL, HEXADECIMAL, BINARY or STRING", {}};
  }
  advance();
  return meta;
}

// Identifier ::= Symbol | "(" "ind" Symbol [IndexC] ")"; what names it for
// a message.
Identifier *Parser::parseIdentifier(const char *what) {
  if (kind() == TokenKind::Symbol)
    return new SymbolIdent(take(TokenKind::Symbol));
  std::size_t start = depth.here();
  expect(TokenKind::OpenParen, what);
  return parseIndexIdentTail(start);
}

// After the "(" of an indexed identifier: "ind" Symbol [IndexC] ")", with
// IndexC ::= Numeral.
Identifier *Parser::parseIndexIdentTail(std::size_t start) {
  Rule rule(depth, start);
  expect(TokenKind::Ind);
  std::string symbol = take(TokenKind::Symbol);
  ListBuilder<ListIndexC> indices;
  do
    append(indices, new Index(take(TokenKind::Numeral, "a numeral (an index)")));
  while (kind() == TokenKind::Numeral);
  depth.completeList();
  expect(TokenKind::CloseParen, "another index or ')'");
  return new IndexIdent(std::move(symbol), indices.release());
}

// After the "(" of a cast: "as" Identifier Sort ")"
SymbolRef *Parser::parseCastTail(std::size_t start) {
  Rule rule(depth, start);
  expect(TokenKind::As);
  Owned<Identifier> identifier(parseIdentifier("a symbol"));
  Owned<Sort> sort(parseSort());
  expect(TokenKind::CloseParen);
  return new CastIdentifierRef(identifier.release(), sort.release());
}

// Annotation ::= Keyword AttrParam, AttrParam ::= SExpr | (nothing)
Annotation *Parser::parseAnnotation() {
  Rule rule(depth);
  std::string keyword = take(TokenKind::Keyword, "an annotation such as :named n");
  AttrParam *parameter = startsSExpr(kind())
                             ? static_cast<AttrParam *>(new SomeAttrParam(parseSExpr()))
                             : new NoAttrParam();
  return new AttrAnnotation(std::move(keyword), parameter);
}

// [Annotation], possibly empty (null), and then complete.
ListAnnotation *Parser::parseAnnotations() {
  ListBuilder<ListAnnotation> annotations;
  while (kind() == TokenKind::Keyword)
    append(annotations, parseAnnotation());
  depth.completeList();
  return annotations.release();
}

// Term ::= SpecConstant | SymbolRef | "(" SymbolRef [Term] ")"
//        | "(" "let" "(" [BindingC] ")" Term ")"
//        | "(" Quantifier "(" [SortedVariableC] ")" Term ")"
//        | "(" "annot" Term Annotation ")"
// with SymbolRef ::= Identifier | "(" "as" Identifier Sort ")" and
// BindingC ::= "(" Symbol Term ")".
//
// beginTerm reads a term up to its first inner term and leaves a frame for
// it, or reads a whole term that has none; resumeTerm hands a finished
// inner term to the innermost frame and reads on to the next inner term or
// to the end of the frame's term.
Term *Parser::parseTerm() {
  std::size_t base = termFrames.size();
  for (;;) {
    Term *finished = beginTerm();
    while (finished) {
      if (termFrames.size() == base)
        return finished;
      finished = resumeTerm(finished);
    }
  }
}

// Term up to its first inner term: SpecConstant | SymbolRef, whole, or
// "(" SymbolRef . | "(" "let" "(" "(" Symbol . | "(" Quantifier "("
// [SortedVariableC] ")" . | "(" "annot" .
Term *Parser::beginTerm() {
  SourcePosition position = current().position;
  if (isSpecConstant(kind()))
    return placed(new ConstantTerm(parseSpecConstant()), position);
  if (kind() == TokenKind::Symbol)
    return placed(new NullaryTerm(new IdentifierRef(new SymbolIdent(take(TokenKind::Symbol)))),
                  position);
  std::size_t start = depth.here();
  expect(TokenKind::OpenParen, termExpected());
  switch (kind()) {
  case TokenKind::Let: {
    shift();
    expect(TokenKind::OpenParen, "'(' and the bindings");
    beginBinding(openTerm(TermFrame::BindingTerm, start, position));
    return nullptr;
  }
  case TokenKind::Forall:
  case TokenKind::Exists: {
    bool universal = kind() == TokenKind::Forall;
    shift();
    Owned<Quantifier> quantifier(universal ? static_cast<Quantifier *>(new AllQuantifier())
                                           : new ExQuantifier());
    Owned<ListSortedVariableC> variables(parseSortedVariables(universal ? "forall" : "exists"));
    TermFrame &frame = openTerm(TermFrame::Body, start, position);
    frame.quantifier = std::move(quantifier);
    frame.variables = std::move(variables);
    return nullptr;
  }
  case TokenKind::Annot:
    shift();
    openTerm(TermFrame::Annotated, start, position);
    return nullptr;
  case TokenKind::As:
    return placed(new NullaryTerm(parseCastTail(start)), position);
  case TokenKind::Ind:
    return placed(new NullaryTerm(new IdentifierRef(parseIndexIdentTail(start))), position);
  case TokenKind::Symbol: {
    Owned<SymbolRef> symbolRef(new IdentifierRef(new SymbolIdent(take(TokenKind::Symbol))));
    openTerm(TermFrame::Arguments, start, position).symbolRef = std::move(symbolRef);
    return nullptr;
  }
  case TokenKind::OpenParen: {
    // A cast or an indexed identifier in function position.
    std::size_t head = depth.here();
    shift();
    Owned<SymbolRef> symbolRef;
    if (kind() == TokenKind::As) {
      symbolRef.reset(parseCastTail(head));
    } else if (kind() == TokenKind::Ind) {
      symbolRef.reset(new IdentifierRef(parseIndexIdentTail(head)));
    } else {
      depth.token();
      throw SyntaxError{"'as' or 'ind'",
                        inFletArguments() ? ClassicFormHints::flet() : std::string()};
    }
    openTerm(TermFrame::Arguments, start, position).symbolRef = std::move(symbolRef);
    return nullptr;
  }
  default:
    throw SyntaxError{"a function symbol, let, forall, exists or annot", {}};
  }
}

// What may stand where a term begins: after an argument also the ")".
const char *Parser::termExpected() {
  if (termFrames.empty() || termFrames.back().kind != TermFrame::Arguments)
    return "a term";
  if (termFrames.back().arguments.empty())
    return kind() == TokenKind::CloseParen
               ? "an argument (a constant is written without parentheses)"
               : "an argument";
  return "a term or ')'";
}

// Whether the term being read is the first argument of an application of
// flet, which takes classic bindings for bindings of this language.
bool Parser::inFletArguments() {
  if (termFrames.empty() || termFrames.back().kind != TermFrame::Arguments ||
      !termFrames.back().arguments.empty())
    return false;
  auto *reference = dynamic_cast<IdentifierRef *>(termFrames.back().symbolRef.get());
  auto *symbol = reference ? dynamic_cast<SymbolIdent *>(reference->identifier) : nullptr;
  return symbol && symbol->symbol == "flet";
}

TermFrame &Parser::openTerm(TermFrame::Kind kind, std::size_t start, SourcePosition position) {
  TermFrame &frame = termFrames.emplace_back();
  frame.kind = kind;
  frame.start = start;
  frame.position = position;
  return frame;
}

// "(" Symbol, opening one binding of a let. Only the first binding can
// fail on its "(": the others start where a "(" is seen.
void Parser::beginBinding(TermFrame &frame) {
  frame.bindingStart = depth.here();
  expect(TokenKind::OpenParen, "'(' of a binding such as (x t)",
         [](const std::string &) { return ClassicFormHints::letBinding(); });
  frame.bindingSymbol = take(TokenKind::Symbol, "a symbol (the bound name)");
}

// The innermost frame's term after its inner term: Term* . Term | ")" in
// an argument list, ")" Binding* | ")" ")" after a binding's value, ")"
// after a let or a quantifier's body, Annotation ")" after an annotated
// term.
Term *Parser::resumeTerm(Term *finished) {
  Owned<Term> term(finished);
  TermFrame &frame = termFrames.back();
  switch (frame.kind) {
  case TermFrame::Arguments:
    append(frame.arguments, term.release());
    if (kind() != TokenKind::CloseParen)
      return nullptr;
    depth.completeList();
    shift();
    return closeTerm(new FunctionTerm(frame.symbolRef.release(), frame.arguments.release()));
  case TermFrame::BindingTerm:
    expect(TokenKind::CloseParen, "')' after the bound term");
    depth.reduce(frame.bindingStart);
    append(frame.bindings, new Binding(std::move(frame.bindingSymbol), term.release()));
    if (kind() == TokenKind::OpenParen) {
      beginBinding(frame);
      return nullptr;
    }
    depth.completeList();
    expect(TokenKind::CloseParen, "another binding or ')'");
    frame.kind = TermFrame::LetBody;
    return nullptr;
  case TermFrame::LetBody:
    expect(TokenKind::CloseParen, "')' after the body");
    return closeTerm(new LetTerm(frame.bindings.release(), term.release()));
  case TermFrame::Body:
    expect(TokenKind::CloseParen, "')' after the body");
    return closeTerm(
        new QuantifierTerm(frame.quantifier.release(), frame.variables.release(), term.release()));
  case TermFrame::Annotated: {
    Owned<Annotation> annotation(parseAnnotation());
    expect(TokenKind::CloseParen, "')' after the annotation");
    return closeTerm(new AnnotationTerm(term.release(), annotation.release()));
  }
  }
  throw SyntaxError();
}

// The innermost frame's term is complete.
Term *Parser::closeTerm(Term *term) {
  depth.reduce(termFrames.back().start);
  term->position = termFrames.back().position;
  termFrames.pop_back();
  return term;
}

// Sort ::= Identifier | "(" Identifier [Sort] ")"
//
// A frame is "(" Identifier Sort* with its next argument sort being read.
Sort *Parser::parseSort(const char *what) {
  std::size_t base = sortFrames.size();
  for (;;) {
    Sort *finished = nullptr;
    if (kind() == TokenKind::Symbol) {
      finished = new IdentSort(new SymbolIdent(take(TokenKind::Symbol)));
    } else {
      std::size_t start = depth.here();
      const char *expected = sortFrames.size() == base         ? what
                             : sortFrames.back().sorts.empty() ? "a sort"
                                                               : "a sort or ')'";
      expect(TokenKind::OpenParen, expected);
      if (kind() == TokenKind::Ind) {
        finished = new IdentSort(parseIndexIdentTail(start));
      } else {
        SortFrame &frame = sortFrames.emplace_back();
        frame.start = start;
        frame.identifier.reset(parseIdentifier("a sort constructor or 'ind'"));
        continue;
      }
    }
    for (;;) {
      if (sortFrames.size() == base)
        return finished;
      SortFrame &frame = sortFrames.back();
      append(frame.sorts, finished);
      if (kind() != TokenKind::CloseParen)
        break;
      depth.completeList();
      shift();
      finished = new CompositeSort(frame.identifier.release(), frame.sorts.release());
      depth.reduce(frame.start);
      sortFrames.pop_back();
    }
  }
}

// SExpr ::= SpecConstant | Symbol | "(" [SExpr] ")", the list possibly empty.
//
// A frame is "(" SExpr* with more elements or the ")" to come.
SExpr *Parser::parseSExpr() {
  std::size_t base = sExprFrames.size();
  for (;;) {
    SExpr *finished = nullptr;
    if (isSpecConstant(kind())) {
      finished = new ConstantSExpr(parseSpecConstant());
    } else if (kind() == TokenKind::Symbol) {
      finished = new SymbolSExpr(take(TokenKind::Symbol));
    } else {
      std::size_t start = depth.here();
      expect(TokenKind::OpenParen);
      depth.completeList(); // may be empty: complete from its start
      sExprFrames.emplace_back().start = start;
    }
    for (;;) {
      if (finished) {
        if (sExprFrames.size() == base)
          return finished;
        append(sExprFrames.back().elements, finished);
        finished = nullptr;
      }
      if (kind() != TokenKind::CloseParen) {
        if (!startsSExpr(kind()))
          throw SyntaxError{"a literal, a symbol, '(' or ')'", {}};
        break;
      }
      shift();
      finished = new ParenSExpr(sExprFrames.back().elements.release());
      depth.reduce(sExprFrames.back().start);
      sExprFrames.pop_back();
    }
  }
}

} // namespace

namespace {

// Collects the parts into one Benchmark node.
class TreeBuilder : public BenchmarkReceiver {
public:
  void benchmarkName(std::string name) override { symbol = std::move(name); }
  void attribute(Attribute *attribute) override { attributes.append(attribute); }
  BenchmarkC *release() { return new Benchmark(std::move(symbol), attributes.release()); }

private:
  std::string symbol;
  ListBuilder<ListAttribute> attributes;
};

} // namespace

// Each report is its first line, kept as it always was for tools that look
// for it, and below it where and why.
bool parseBenchmark(FILE *input, BenchmarkReceiver &receiver, const std::string &inputName) {
  startScanner(input, inputName);
  Parser parser;
  try {
    parser.parse(receiver);
    return true;
  } catch (const SyntaxError &error) {
    const Token &found = parser.offending();
    std::string hint = error.hint;
    if (hint.empty() && found.kind == TokenKind::Error && found.text == "{")
      hint = ClassicFormHints::bracedText();
    std::string report = "error: syntax error\n" +
                         syntaxErrorDetail(found, error.expected, hint, unclosedStringAtEnd());
    std::fwrite(report.data(), 1, report.size(), stderr);
  } catch (const StackExhausted &) {
    std::string report = "error: memory exhausted\n" +
                         nestingLimitDetail(parser.offending().position, kMaxStackEntries);
    std::fwrite(report.data(), 1, report.size(), stderr);
  } catch (const std::bad_alloc &) {
    // Without building a string: there is no memory for one.
    const SourcePosition &position = parser.offending().position;
    std::fprintf(stderr, "error: memory exhausted\n  at line %u, column %u: out of memory\n",
                 static_cast<unsigned>(position.line), static_cast<unsigned>(position.column));
  }
  return false;
}

BenchmarkC *parseBenchmark(FILE *input) {
  TreeBuilder builder;
  if (!parseBenchmark(input, builder))
    return nullptr;
  return builder.release();
}
