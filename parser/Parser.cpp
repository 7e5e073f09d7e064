#include "parser/Parser.h"

#include "parser/Scanner.h"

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
// `entries` counts what such a stack would hold for the input read so far
// (one entry per token or finished construct still waiting for its parent,
// plus the initial state), except that the finished elements of a list are
// not counted while the list goes on, so a list may be of any length; a
// complete list is one entry. (f (f ...)) costs two entries per level, the
// "(" and the function symbol, and the innermost four: "(", f, its
// argument list and ")".

namespace {

constexpr std::size_t kMaxStackEntries = 10000;

struct SyntaxError {};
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

bool startsAttribute(TokenKind kind) {
  switch (kind) {
  case TokenKind::Logic:
  case TokenKind::Family:
  case TokenKind::Assumption:
  case TokenKind::Formula:
  case TokenKind::StatusKeyword:
  case TokenKind::ExtraSorts:
  case TokenKind::ExtraFuns:
  case TokenKind::Notes:
  case TokenKind::Keyword:
    return true;
  default:
    return false;
  }
}

class Parser;

// The stack entries one construct holds; given back when it is done.
class HeldEntries {
public:
  explicit HeldEntries(Parser &parser) : parser(parser) {}
  HeldEntries(const HeldEntries &) = delete;
  HeldEntries &operator=(const HeldEntries &) = delete;
  ~HeldEntries();
  void push();

private:
  Parser &parser;
  std::size_t count = 0;
};

// An open parenthesis of a term whose inner term is being read.
struct TermFrame {
  enum Kind {
    Arguments,   // "(" SymbolRef Term* . Term
    BindingTerm, // "(" "let" "(" Binding* "(" Symbol . Term
    LetBody,     // "(" "let" "(" [BindingC] ")" . Term
    Body,        // "(" Quantifier "(" [SortedVariableC] ")" . Term
    Annotated,   // "(" "annot" . Term
  } kind;
  std::size_t entries;
  Owned<SymbolRef> symbolRef;
  ListBuilder<ListTerm> arguments;
  ListBuilder<ListBindingC> bindings;
  std::string bindingSymbol;
  Owned<Quantifier> quantifier;
  Owned<ListSortedVariableC> variables;
};

// "(" Identifier Sort* . Sort
struct SortFrame {
  Owned<Identifier> identifier;
  ListBuilder<ListSort> sorts;
};

class Parser {
public:
  void parse(BenchmarkReceiver &receiver);

  void push() {
    if (++entries > kMaxStackEntries)
      throw StackExhausted();
  }
  void pop(std::size_t count) { entries -= count; }

private:
  Token &current() { return lookahead[first & 3]; }
  TokenKind kind() { return current().kind; }
  const Token &peek(unsigned distance);
  void advance();
  void expect(TokenKind expected);
  std::string take(TokenKind expected);
  // A token reduced at once to a node: it needs a stack entry for a moment.
  void touch() {
    if (entries + 1 > kMaxStackEntries)
      throw StackExhausted();
  }

  Attribute *parseAttribute();
  Status *parseStatus();
  SortDeclC *parseSortDecl();
  FunctionDeclC *parseFunctionDecl();
  ListSortedVariableC *parseSortedVariables();
  SpecConstant *parseSpecConstant();
  MetaConstant *parseMetaConstant();
  Identifier *parseIdentifier();
  Identifier *parseIndexIdentTail();
  SymbolRef *parseCastTail();
  Annotation *parseAnnotation();
  ListAnnotation *parseAnnotations();
  Term *parseTerm();
  Term *beginTerm();
  Term *resumeTerm(Term *finished);
  void beginBinding(TermFrame &frame);
  Sort *parseSort();
  SExpr *parseSExpr();

  Token lookahead[4];
  unsigned first = 0;
  unsigned buffered = 0;
  std::size_t entries = 1; // the initial state
  std::vector<TermFrame> termFrames;
  std::vector<SortFrame> sortFrames;
  std::vector<ListBuilder<ListSExpr>> sExprFrames;
};

HeldEntries::~HeldEntries() {
  parser.pop(count);
}

void HeldEntries::push() {
  parser.push();
  ++count;
}

const Token &Parser::peek(unsigned distance) {
  while (buffered <= distance) {
    nextToken(lookahead[(first + buffered) & 3]);
    ++buffered;
  }
  return lookahead[(first + distance) & 3];
}

void Parser::advance() {
  ++first;
  if (--buffered == 0) {
    nextToken(lookahead[first & 3]);
    buffered = 1;
  }
}

void Parser::expect(TokenKind expected) {
  if (kind() != expected)
    throw SyntaxError();
  advance();
}

std::string Parser::take(TokenKind expected) {
  if (kind() != expected)
    throw SyntaxError();
  std::string text = std::move(current().text);
  advance();
  return text;
}

// BenchmarkC ::= "(" "benchmark" Symbol [Attribute] ")", then end of input
void Parser::parse(BenchmarkReceiver &receiver) {
  nextToken(lookahead[0]);
  buffered = 1;
  HeldEntries held(*this);
  held.push();
  expect(TokenKind::OpenParen);
  held.push();
  expect(TokenKind::BenchmarkWord);
  held.push();
  receiver.benchmarkName(take(TokenKind::Symbol));
  do
    receiver.attribute(parseAttribute());
  while (startsAttribute(kind()));
  held.push();
  held.push();
  expect(TokenKind::CloseParen);
  if (kind() != TokenKind::EndOfInput)
    throw SyntaxError();
}

// Attribute ::= ":logic" Symbol | ":family" Symbol | ":assumption" Term
//             | ":formula" Term | ":status" Status
//             | ":extrasorts" "(" [SortDeclC] ")"
//             | ":extrafuns" "(" [FunctionDeclC] ")" | ":notes" String
//             | Annotation
Attribute *Parser::parseAttribute() {
  HeldEntries held(*this);
  TokenKind attribute = kind();
  if (attribute == TokenKind::Keyword)
    return new AnnotationAttribute(parseAnnotation());
  held.push();
  advance();
  switch (attribute) {
  case TokenKind::Logic:
    touch();
    return new LogicAttribute(take(TokenKind::Symbol));
  case TokenKind::Family:
    touch();
    return new FamilyAttribute(take(TokenKind::Symbol));
  case TokenKind::Notes:
    touch();
    return new NotesAttribute(take(TokenKind::String));
  case TokenKind::Assumption:
    return new AssumptionAttribute(parseTerm());
  case TokenKind::Formula:
    return new FormulaAttribute(parseTerm());
  case TokenKind::StatusKeyword:
    return new StatusAttribute(parseStatus());
  case TokenKind::ExtraSorts: {
    held.push();
    expect(TokenKind::OpenParen);
    ListBuilder<ListSortDeclC> declarations;
    do
      declarations.append(parseSortDecl());
    while (kind() == TokenKind::OpenParen);
    held.push();
    held.push();
    expect(TokenKind::CloseParen);
    return new ExtraSortsAttribute(declarations.release());
  }
  case TokenKind::ExtraFuns: {
    held.push();
    expect(TokenKind::OpenParen);
    ListBuilder<ListFunctionDeclC> declarations;
    do
      declarations.append(parseFunctionDecl());
    while (kind() == TokenKind::OpenParen);
    held.push();
    held.push();
    expect(TokenKind::CloseParen);
    return new ExtraFunsAttribute(declarations.release());
  }
  default:
    throw SyntaxError();
  }
}

// Status ::= "sat" | "unsat" | "unknown"
Status *Parser::parseStatus() {
  touch();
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
    throw SyntaxError();
  }
  advance();
  return status;
}

// SortDeclC ::= "(" Identifier Numeral [Annotation] ")"
//             | "(" Identifier Sort [Annotation] ")"
SortDeclC *Parser::parseSortDecl() {
  HeldEntries held(*this);
  held.push();
  expect(TokenKind::OpenParen);
  Owned<Identifier> identifier(parseIdentifier());
  held.push();
  if (kind() == TokenKind::Numeral) {
    held.push();
    std::string numeral = take(TokenKind::Numeral);
    Owned<ListAnnotation> annotations(parseAnnotations());
    held.push();
    held.push();
    expect(TokenKind::CloseParen);
    return new SortDecl(identifier.release(), std::move(numeral), annotations.release());
  }
  Owned<Sort> sort(parseSort());
  held.push();
  Owned<ListAnnotation> annotations(parseAnnotations());
  held.push();
  held.push();
  expect(TokenKind::CloseParen);
  return new SortSynonymDecl(identifier.release(), sort.release(), annotations.release());
}

// FunctionDeclC ::= "(" SpecConstant Sort [Annotation] ")"
//                 | "(" MetaConstant Sort [Annotation] ")"
//                 | "(" Identifier [Sort] [Annotation] ")"
//                 | "(" Identifier "(" [SortedVariableC] ")" Term [Annotation] ")"
FunctionDeclC *Parser::parseFunctionDecl() {
  HeldEntries held(*this);
  held.push();
  expect(TokenKind::OpenParen);
  if (isSpecConstant(kind()) || isMetaConstant(kind())) {
    bool literal = isSpecConstant(kind());
    Owned<SpecConstant> constant(literal ? parseSpecConstant() : nullptr);
    Owned<MetaConstant> metaConstant(literal ? nullptr : parseMetaConstant());
    held.push();
    Owned<Sort> sort(parseSort());
    held.push();
    Owned<ListAnnotation> annotations(parseAnnotations());
    held.push();
    held.push();
    expect(TokenKind::CloseParen);
    if (literal)
      return new ConstantDecl(constant.release(), sort.release(), annotations.release());
    return new MetaConstantDecl(metaConstant.release(), sort.release(), annotations.release());
  }
  Owned<Identifier> identifier(parseIdentifier());
  held.push();
  // Two parentheses and a Symbol open the parameters of a macro; a sort
  // may open with two parentheses only before "ind".
  if (kind() == TokenKind::OpenParen && peek(1).kind == TokenKind::OpenParen &&
      peek(2).kind == TokenKind::Symbol) {
    Owned<ListSortedVariableC> parameters(parseSortedVariables());
    // "(" [SortedVariableC] ")" stay on the stack below the body.
    held.push();
    held.push();
    held.push();
    Owned<Term> body(parseTerm());
    held.push();
    Owned<ListAnnotation> annotations(parseAnnotations());
    held.push();
    held.push();
    expect(TokenKind::CloseParen);
    return new MacroDecl(identifier.release(), parameters.release(), body.release(),
                         annotations.release());
  }
  ListBuilder<ListSort> sorts;
  do
    sorts.append(parseSort());
  while (kind() == TokenKind::Symbol || kind() == TokenKind::OpenParen);
  held.push();
  Owned<ListAnnotation> annotations(parseAnnotations());
  held.push();
  held.push();
  expect(TokenKind::CloseParen);
  return new FunctionDecl(identifier.release(), sorts.release(), annotations.release());
}

// "(" [SortedVariableC] ")" where SortedVariableC ::= "(" Symbol Sort ")"
ListSortedVariableC *Parser::parseSortedVariables() {
  HeldEntries held(*this);
  held.push();
  expect(TokenKind::OpenParen);
  ListBuilder<ListSortedVariableC> variables;
  do {
    HeldEntries variable(*this);
    variable.push();
    expect(TokenKind::OpenParen);
    variable.push();
    std::string symbol = take(TokenKind::Symbol);
    Owned<Sort> sort(parseSort());
    variable.push();
    variable.push();
    expect(TokenKind::CloseParen);
    variables.append(new SortedVariable(std::move(symbol), sort.release()));
  } while (kind() == TokenKind::OpenParen);
  held.push();
  held.push();
  expect(TokenKind::CloseParen);
  return variables.release();
}

// SpecConstant ::= Numeral | Rational | Hexadecimal | Binary | String
SpecConstant *Parser::parseSpecConstant() {
  touch();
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
  default:
    throw SyntaxError();
  }
}

// MetaConstant ::= "NUMERAL" | "RATIONAL" | "HEXADECIMAL" | "BINARY" | "STRING"
MetaConstant *Parser::parseMetaConstant() {
  touch();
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
  default:
    throw SyntaxError();
  }
  advance();
  return meta;
}

// Identifier ::= Symbol | "(" "ind" Symbol [IndexC] ")"
Identifier *Parser::parseIdentifier() {
  if (kind() == TokenKind::Symbol) {
    touch();
    return new SymbolIdent(take(TokenKind::Symbol));
  }
  HeldEntries held(*this);
  held.push();
  expect(TokenKind::OpenParen);
  return parseIndexIdentTail();
}

// After the "(" of an indexed identifier: "ind" Symbol [IndexC] ")", with
// IndexC ::= Numeral.
Identifier *Parser::parseIndexIdentTail() {
  HeldEntries held(*this);
  held.push();
  expect(TokenKind::Ind);
  held.push();
  std::string symbol = take(TokenKind::Symbol);
  ListBuilder<ListIndexC> indices;
  do {
    touch();
    indices.append(new Index(take(TokenKind::Numeral)));
  } while (kind() == TokenKind::Numeral);
  held.push();
  held.push();
  expect(TokenKind::CloseParen);
  return new IndexIdent(std::move(symbol), indices.release());
}

// After the "(" of a cast: "as" Identifier Sort ")"
SymbolRef *Parser::parseCastTail() {
  HeldEntries held(*this);
  held.push();
  expect(TokenKind::As);
  Owned<Identifier> identifier(parseIdentifier());
  held.push();
  Owned<Sort> sort(parseSort());
  held.push();
  held.push();
  expect(TokenKind::CloseParen);
  return new CastIdentifierRef(identifier.release(), sort.release());
}

// Annotation ::= Keyword AttrParam, AttrParam ::= SExpr | (nothing)
Annotation *Parser::parseAnnotation() {
  HeldEntries held(*this);
  held.push();
  std::string keyword = take(TokenKind::Keyword);
  AttrParam *parameter = startsSExpr(kind())
                             ? static_cast<AttrParam *>(new SomeAttrParam(parseSExpr()))
                             : new NoAttrParam();
  return new AttrAnnotation(std::move(keyword), parameter);
}

// [Annotation], possibly empty (null)
ListAnnotation *Parser::parseAnnotations() {
  ListBuilder<ListAnnotation> annotations;
  while (kind() == TokenKind::Keyword)
    annotations.append(parseAnnotation());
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

Term *Parser::beginTerm() {
  if (isSpecConstant(kind()))
    return new ConstantTerm(parseSpecConstant());
  if (kind() == TokenKind::Symbol) {
    touch();
    return new NullaryTerm(new IdentifierRef(new SymbolIdent(take(TokenKind::Symbol))));
  }
  push();
  expect(TokenKind::OpenParen);
  switch (kind()) {
  case TokenKind::Let: {
    push();
    advance();
    push();
    expect(TokenKind::OpenParen);
    TermFrame &frame = termFrames.emplace_back();
    frame.kind = TermFrame::BindingTerm;
    frame.entries = 3;
    beginBinding(frame);
    return nullptr;
  }
  case TokenKind::Forall:
  case TokenKind::Exists: {
    touch();
    Owned<Quantifier> quantifier(kind() == TokenKind::Forall
                                     ? static_cast<Quantifier *>(new AllQuantifier())
                                     : new ExQuantifier());
    push();
    advance();
    Owned<ListSortedVariableC> variables(parseSortedVariables());
    // "(" [SortedVariableC] ")" stay on the stack below the body.
    push();
    push();
    push();
    TermFrame &frame = termFrames.emplace_back();
    frame.kind = TermFrame::Body;
    frame.entries = 5;
    frame.quantifier = std::move(quantifier);
    frame.variables = std::move(variables);
    return nullptr;
  }
  case TokenKind::Annot: {
    push();
    advance();
    TermFrame &frame = termFrames.emplace_back();
    frame.kind = TermFrame::Annotated;
    frame.entries = 2;
    return nullptr;
  }
  case TokenKind::As: {
    Term *nullary = new NullaryTerm(parseCastTail());
    pop(1);
    return nullary;
  }
  case TokenKind::Ind: {
    Term *nullary = new NullaryTerm(new IdentifierRef(parseIndexIdentTail()));
    pop(1);
    return nullary;
  }
  case TokenKind::Symbol: {
    touch();
    Owned<SymbolRef> symbolRef(new IdentifierRef(new SymbolIdent(take(TokenKind::Symbol))));
    push();
    TermFrame &frame = termFrames.emplace_back();
    frame.kind = TermFrame::Arguments;
    frame.entries = 2;
    frame.symbolRef = std::move(symbolRef);
    return nullptr;
  }
  case TokenKind::OpenParen: {
    // A cast or an indexed identifier in function position.
    push();
    advance();
    Owned<SymbolRef> symbolRef;
    if (kind() == TokenKind::As)
      symbolRef.reset(parseCastTail());
    else
      symbolRef.reset(new IdentifierRef(parseIndexIdentTail()));
    TermFrame &frame = termFrames.emplace_back();
    frame.kind = TermFrame::Arguments;
    frame.entries = 2;
    frame.symbolRef = std::move(symbolRef);
    return nullptr;
  }
  default:
    throw SyntaxError();
  }
}

// "(" Symbol, opening one binding of a let.
void Parser::beginBinding(TermFrame &frame) {
  push();
  expect(TokenKind::OpenParen);
  push();
  frame.bindingSymbol = take(TokenKind::Symbol);
  frame.entries += 2;
}

Term *Parser::resumeTerm(Term *finished) {
  Owned<Term> term(finished);
  TermFrame &frame = termFrames.back();
  switch (frame.kind) {
  case TermFrame::Arguments: {
    frame.arguments.append(term.release());
    if (kind() != TokenKind::CloseParen)
      return nullptr;
    push();
    push();
    advance();
    Term *application = new FunctionTerm(frame.symbolRef.release(), frame.arguments.release());
    pop(frame.entries + 2);
    termFrames.pop_back();
    return application;
  }
  case TermFrame::BindingTerm: {
    push();
    push();
    expect(TokenKind::CloseParen);
    pop(4);
    frame.entries -= 2;
    frame.bindings.append(new Binding(std::move(frame.bindingSymbol), term.release()));
    if (kind() == TokenKind::OpenParen) {
      beginBinding(frame);
      return nullptr;
    }
    push();
    push();
    expect(TokenKind::CloseParen);
    frame.kind = TermFrame::LetBody;
    frame.entries += 2;
    return nullptr;
  }
  case TermFrame::LetBody: {
    push();
    push();
    expect(TokenKind::CloseParen);
    Term *let = new LetTerm(frame.bindings.release(), term.release());
    pop(frame.entries + 2);
    termFrames.pop_back();
    return let;
  }
  case TermFrame::Body: {
    push();
    push();
    expect(TokenKind::CloseParen);
    Term *quantified =
        new QuantifierTerm(frame.quantifier.release(), frame.variables.release(), term.release());
    pop(frame.entries + 2);
    termFrames.pop_back();
    return quantified;
  }
  case TermFrame::Annotated: {
    push();
    Owned<Annotation> annotation(parseAnnotation());
    push();
    push();
    expect(TokenKind::CloseParen);
    Term *annotated = new AnnotationTerm(term.release(), annotation.release());
    pop(frame.entries + 3);
    termFrames.pop_back();
    return annotated;
  }
  }
  throw SyntaxError();
}

// Sort ::= Identifier | "(" Identifier [Sort] ")"
//
// A frame is "(" Identifier Sort* with its next argument sort being read.
Sort *Parser::parseSort() {
  std::size_t base = sortFrames.size();
  for (;;) {
    Sort *finished = nullptr;
    if (kind() == TokenKind::Symbol) {
      touch();
      finished = new IdentSort(new SymbolIdent(take(TokenKind::Symbol)));
    } else {
      push();
      expect(TokenKind::OpenParen);
      if (kind() == TokenKind::Ind) {
        finished = new IdentSort(parseIndexIdentTail());
        pop(1);
      } else {
        Owned<Identifier> identifier;
        if (kind() == TokenKind::Symbol) {
          touch();
          identifier.reset(new SymbolIdent(take(TokenKind::Symbol)));
        } else {
          push();
          expect(TokenKind::OpenParen);
          identifier.reset(parseIndexIdentTail());
          pop(1);
        }
        push();
        sortFrames.emplace_back().identifier = std::move(identifier);
        continue;
      }
    }
    for (;;) {
      if (sortFrames.size() == base)
        return finished;
      SortFrame &frame = sortFrames.back();
      frame.sorts.append(finished);
      if (kind() != TokenKind::CloseParen)
        break;
      push();
      push();
      advance();
      finished = new CompositeSort(frame.identifier.release(), frame.sorts.release());
      pop(4);
      sortFrames.pop_back();
    }
  }
}

// SExpr ::= SpecConstant | Symbol | "(" [SExpr] ")", the list possibly empty.
//
// A frame is "(" SExpr* with more elements or the ")" to come; it holds two
// entries, the "(" and the list so far.
SExpr *Parser::parseSExpr() {
  std::size_t base = sExprFrames.size();
  for (;;) {
    SExpr *finished = nullptr;
    if (isSpecConstant(kind())) {
      finished = new ConstantSExpr(parseSpecConstant());
    } else if (kind() == TokenKind::Symbol) {
      touch();
      finished = new SymbolSExpr(take(TokenKind::Symbol));
    } else {
      push();
      expect(TokenKind::OpenParen);
      push();
      sExprFrames.emplace_back();
    }
    for (;;) {
      if (finished) {
        if (sExprFrames.size() == base)
          return finished;
        sExprFrames.back().append(finished);
        finished = nullptr;
      }
      if (kind() != TokenKind::CloseParen) {
        if (!startsSExpr(kind()))
          throw SyntaxError();
        break;
      }
      push();
      advance();
      finished = new ParenSExpr(sExprFrames.back().release());
      pop(3);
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

bool parseBenchmark(FILE *input, BenchmarkReceiver &receiver) {
  startScanner(input);
  Parser parser;
  try {
    parser.parse(receiver);
    return true;
  } catch (const SyntaxError &) {
    std::fputs("error: syntax error\n", stderr);
  } catch (const StackExhausted &) {
    std::fputs("error: memory exhausted\n", stderr);
  } catch (const std::bad_alloc &) {
    std::fputs("error: memory exhausted\n", stderr);
  }
  return false;
}

BenchmarkC *parseBenchmark(FILE *input) {
  TreeBuilder builder;
  if (!parseBenchmark(input, builder))
    return nullptr;
  return builder.release();
}
