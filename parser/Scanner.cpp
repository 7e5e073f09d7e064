#include "parser/Scanner.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kBlockSize = 8192;
constexpr std::size_t kInitialBufferSize = 16384;

// Byte classes of the token patterns; a byte may be in several.
enum ByteClass : unsigned char {
  Space = 1,       // space, tab, line feed, form feed, carriage return
  Digit = 2,       // 0-9
  Letter = 4,      // A-Z a-z
  Punctuation = 8, // ~ ! @ $ % ^ & * _ - + = < > . ? /
  Colon = 16,
  Quotable = 32,  // inside a quoted symbol: 0x20-0x7E except | ? _
  HexDigit = 64,  // 0-9 A-F
  BinDigit = 128, // 0 1
};
constexpr unsigned char SymbolStart = Letter | Punctuation;
constexpr unsigned char SymbolRest = Letter | Digit | Punctuation | Colon;
constexpr unsigned char KeywordStart = Letter | Punctuation | Colon;

struct ByteClasses {
  unsigned char of[256] = {};
  constexpr ByteClasses() {
    for (unsigned char c : {' ', '\t', '\n', '\f', '\r'})
      of[c] |= Space;
    for (int c = '0'; c <= '9'; ++c)
      of[c] |= Digit | HexDigit;
    for (int c = 'A'; c <= 'Z'; ++c)
      of[c] |= Letter;
    for (int c = 'a'; c <= 'z'; ++c)
      of[c] |= Letter;
    for (int c = 'A'; c <= 'F'; ++c)
      of[c] |= HexDigit;
    for (unsigned char c :
         {'~', '!', '@', '$', '%', '^', '&', '*', '_', '-', '+', '=', '<', '>', '.', '?', '/'})
      of[c] |= Punctuation;
    of[static_cast<unsigned char>(':')] |= Colon;
    for (int c = 0x20; c <= 0x7E; ++c)
      if (c != '|' && c != '?' && c != '_')
        of[c] |= Quotable;
    of[static_cast<unsigned char>('0')] |= BinDigit;
    of[static_cast<unsigned char>('1')] |= BinDigit;
  }
};
constexpr ByteClasses classes;

template <std::size_t N> bool spelled(const char *text, const char (&word)[N]) {
  return std::memcmp(text, word, N - 1) == 0;
}

// A reserved word of the same length wins over the Symbol. Dispatching on
// the length keeps the common case, an ordinary symbol, to one comparison.
TokenKind reservedWordOr(const char *text, std::size_t length) {
  switch (length) {
  case 2:
    if (spelled(text, "as"))
      return TokenKind::As;
    break;
  case 3:
    if (spelled(text, "let"))
      return TokenKind::Let;
    if (spelled(text, "ind"))
      return TokenKind::Ind;
    if (spelled(text, "sat"))
      return TokenKind::Sat;
    break;
  case 5:
    if (spelled(text, "annot"))
      return TokenKind::Annot;
    if (spelled(text, "unsat"))
      return TokenKind::Unsat;
    break;
  case 6:
    if (spelled(text, "forall"))
      return TokenKind::Forall;
    if (spelled(text, "exists"))
      return TokenKind::Exists;
    if (spelled(text, "BINARY"))
      return TokenKind::BinaryMeta;
    if (spelled(text, "STRING"))
      return TokenKind::StringMeta;
    break;
  case 7:
    if (spelled(text, "unknown"))
      return TokenKind::Unknown;
    if (spelled(text, "NUMERAL"))
      return TokenKind::NumeralMeta;
    break;
  case 8:
    if (spelled(text, "RATIONAL"))
      return TokenKind::RationalMeta;
    break;
  case 9:
    if (spelled(text, "benchmark"))
      return TokenKind::BenchmarkWord;
    break;
  case 11:
    if (spelled(text, "HEXADECIMAL"))
      return TokenKind::HexadecimalMeta;
    break;
  default:
    break;
  }
  return TokenKind::Symbol;
}

// The same for the reserved attribute names against a Keyword.
TokenKind reservedAttributeOr(const char *text, std::size_t length) {
  switch (length) {
  case 6:
    if (spelled(text, ":logic"))
      return TokenKind::Logic;
    if (spelled(text, ":notes"))
      return TokenKind::Notes;
    break;
  case 7:
    if (spelled(text, ":family"))
      return TokenKind::Family;
    if (spelled(text, ":status"))
      return TokenKind::StatusKeyword;
    break;
  case 8:
    if (spelled(text, ":formula"))
      return TokenKind::Formula;
    break;
  case 10:
    if (spelled(text, ":extrafuns"))
      return TokenKind::ExtraFuns;
    break;
  case 11:
    if (spelled(text, ":assumption"))
      return TokenKind::Assumption;
    if (spelled(text, ":extrasorts"))
      return TokenKind::ExtraSorts;
    break;
  default:
    break;
  }
  return TokenKind::Keyword;
}

[[noreturn]] void fatal(const char *message) {
  std::fputs(message, stderr);
  std::fputc('\n', stderr);
  std::exit(2);
}

// Reads its stream block by block. Only the bytes of the token being matched
// are kept when the buffer is refilled, so the buffer grows only for a token
// longer than a block; string content goes straight to the accumulator.
class Scanner {
public:
  void start(FILE *stream);
  void next(Token &token);
  std::string inputName;
  // Whether the end of input came inside a string literal, and where that
  // literal begins.
  bool endedInString = false;
  SourcePosition openString;

private:
  bool fill();
  bool have(std::size_t offset);
  unsigned char at(std::size_t offset) const {
    return static_cast<unsigned char>(buffer[tokenStart + offset]);
  }
  std::size_t skipRun(std::size_t offset, unsigned char mask);

  void newLineAfter(std::size_t index);
  SourcePosition positionAt(std::size_t index) const;
  std::size_t skipSpace();
  void finish(Token &token, TokenKind kind, std::size_t length);
  void finishText(Token &token, TokenKind kind, std::size_t length);
  void skipComment();
  void scanString(Token &token);

  FILE *input = nullptr;
  char *buffer = nullptr;
  std::size_t capacity = 0;
  std::size_t tokenStart = 0; // first byte that a refill must keep
  std::size_t pos = 0;        // next byte to scan
  std::size_t end = 0;        // bytes read so far; buffer[end] is a zero sentinel
  bool inputEnded = false;
  std::string accumulator;
  std::uint64_t discarded = 0; // bytes before buffer[0]
  // The line being scanned and the offset of its first byte.
  std::uint64_t line = 1;
  std::uint64_t lineStart = 0;
};

void Scanner::start(FILE *stream) {
  if (capacity != kInitialBufferSize) {
    std::free(buffer);
    buffer = static_cast<char *>(std::malloc(kInitialBufferSize));
    if (!buffer)
      fatal("out of dynamic memory in yy_create_buffer()");
    capacity = kInitialBufferSize;
  }
  input = stream;
  tokenStart = pos = end = 0;
  buffer[0] = 0;
  inputEnded = false;
  accumulator.clear();
  discarded = 0;
  line = 1;
  lineStart = 0;
  endedInString = false;
}

// The byte at this index of the buffer is a line feed.
void Scanner::newLineAfter(std::size_t index) {
  ++line;
  lineStart = discarded + index + 1;
}

SourcePosition Scanner::positionAt(std::size_t index) const {
  return SourcePosition{SourcePosition::clamped(line),
                        SourcePosition::clamped(discarded + index - lineStart + 1)};
}

// Reads one more block behind the bytes already there; false once the input
// has ended. Moves the kept bytes to the front first, so offsets from
// tokenStart stay valid while absolute positions do not.
bool Scanner::fill() {
  if (inputEnded)
    return false;
  if (tokenStart > 0) {
    std::memmove(buffer, buffer + tokenStart, end - tokenStart);
    discarded += tokenStart;
    pos -= tokenStart;
    end -= tokenStart;
    tokenStart = 0;
  }
  if (end + kBlockSize + 1 > capacity) {
    std::size_t grown = capacity * 2;
    while (end + kBlockSize + 1 > grown)
      grown *= 2;
    char *larger = static_cast<char *>(std::realloc(buffer, grown));
    if (!larger)
      fatal("fatal error - scanner input buffer overflow");
    buffer = larger;
    capacity = grown;
  }
  errno = 0;
  std::size_t count = std::fread(buffer + end, 1, kBlockSize, input);
  if (count < kBlockSize) {
    if (std::ferror(input)) {
      int reason = errno;
      std::fputs("input in flex scanner failed\n", stderr);
      std::string detail = "cannot read " + inputName;
      if (reason != 0)
        detail += std::string(": ") + std::strerror(reason);
      fatal(detail.c_str());
    }
    inputEnded = true;
  }
  end += count;
  buffer[end] = 0;
  return count > 0;
}

// Whether the byte at this offset from the token's start exists.
bool Scanner::have(std::size_t offset) {
  while (tokenStart + offset >= end)
    if (!fill())
      return false;
  return true;
}

// Offset of the first byte at or after offset outside the classes of mask.
// The zero sentinel belongs to no class, so the inner loop needs no bound.
std::size_t Scanner::skipRun(std::size_t offset, unsigned char mask) {
  for (;;) {
    while (classes.of[at(offset)] & mask)
      ++offset;
    if (tokenStart + offset < end || !fill())
      return offset;
  }
}

// The index of the first byte after the whitespace at pos, counting its
// lines on the way.
std::size_t Scanner::skipSpace() {
  std::size_t index = pos;
  for (;;) {
    while (classes.of[static_cast<unsigned char>(buffer[index])] & Space) {
      if (buffer[index] == '\n')
        newLineAfter(index);
      ++index;
    }
    if (index < end)
      return index;
    // fill keeps the bytes from tokenStart on: nothing of the run is needed.
    tokenStart = index;
    if (!fill())
      return tokenStart;
    index = tokenStart;
  }
}

void Scanner::finish(Token &token, TokenKind kind, std::size_t length) {
  token.kind = kind;
  token.position = positionAt(tokenStart);
  token.text.clear();
  pos = tokenStart + length;
}

void Scanner::finishText(Token &token, TokenKind kind, std::size_t length) {
  token.kind = kind;
  token.position = positionAt(tokenStart);
  token.text.assign(buffer + tokenStart, length);
  pos = tokenStart + length;
}

// ";" [^\n]* ("\n" | end of input). A last line without its line feed is
// a comment like any other: editors often leave the final line end out.
void Scanner::skipComment() {
  std::size_t offset = 1;
  for (;;) {
    const char *from = buffer + tokenStart + offset;
    const void *lineFeed = std::memchr(from, '\n', end - (tokenStart + offset));
    if (lineFeed) {
      pos = static_cast<std::size_t>(static_cast<const char *>(lineFeed) - buffer) + 1;
      newLineAfter(pos - 1);
      return;
    }
    offset = end - tokenStart;
    if (!fill()) {
      pos = end;
      return;
    }
  }
}

// After the opening double quote. Backslash escapes n, t, double quote and
// backslash; any other escaped character stands for itself. Raw line feeds
// are dropped, also right after a backslash. The content is zero-terminated
// text, so a zero byte adds nothing to it (escaped or not). The end of input
// ends the token stream, open literal or not.
void Scanner::scanString(Token &token) {
  SourcePosition opening = positionAt(pos - 1);
  accumulator.clear();
  bool escaped = false;
  for (;;) {
    tokenStart = pos;
    if (pos == end && !fill()) {
      endedInString = true;
      openString = opening;
      finish(token, TokenKind::EndOfInput, 0);
      return;
    }
    if (escaped) {
      char c = buffer[pos++];
      if (c == '\n') {
        newLineAfter(pos - 1);
        continue;
      }
      escaped = false;
      if (c != 0)
        accumulator.push_back(c == 'n' ? '\n' : c == 't' ? '\t' : c);
      continue;
    }
    std::size_t stop = pos;
    while (stop < end && buffer[stop] != '"' && buffer[stop] != '\\' && buffer[stop] != '\n' &&
           buffer[stop] != 0)
      ++stop;
    accumulator.append(buffer + pos, stop - pos);
    pos = stop;
    if (stop == end)
      continue;
    char c = buffer[pos++];
    if (c == '"') {
      token.kind = TokenKind::String;
      token.position = opening;
      token.text.swap(accumulator);
      accumulator.clear();
      return;
    }
    if (c == '\\')
      escaped = true;
    else if (c == '\n')
      newLineAfter(pos - 1);
  }
}

void Scanner::next(Token &token) {
  for (;;) {
    tokenStart = pos;
    if (pos == end && !fill()) {
      finish(token, TokenKind::EndOfInput, 0);
      return;
    }
    unsigned char c = at(0);
    unsigned char cls = classes.of[c];
    if (cls & Space) {
      pos = skipSpace();
      continue;
    }
    if (cls & SymbolStart) {
      std::size_t length = skipRun(1, SymbolRest);
      TokenKind kind = reservedWordOr(buffer + tokenStart, length);
      if (kind == TokenKind::Symbol)
        finishText(token, kind, length);
      else
        finish(token, kind, length);
      return;
    }
    if (cls & Digit) {
      // "0" alone, or a nonzero digit and more digits; a full stop and
      // digits behind it make a Rational.
      std::size_t length = c == '0' ? 1 : skipRun(1, Digit);
      if (have(length + 1) && at(length) == '.' && (classes.of[at(length + 1)] & Digit)) {
        finishText(token, TokenKind::Rational, skipRun(length + 2, Digit));
        return;
      }
      finishText(token, TokenKind::Numeral, length);
      return;
    }
    switch (c) {
    case '(':
      finish(token, TokenKind::OpenParen, 1);
      return;
    case ')':
      finish(token, TokenKind::CloseParen, 1);
      return;
    case ';':
      skipComment();
      continue;
    case '"':
      pos = tokenStart + 1;
      scanString(token);
      return;
    case ':':
      // ":" then a letter, punctuation or colon, then symbol characters.
      if (have(1) && (classes.of[at(1)] & KeywordStart)) {
        std::size_t length = skipRun(2, SymbolRest);
        TokenKind kind = reservedAttributeOr(buffer + tokenStart, length);
        if (kind == TokenKind::Keyword)
          finishText(token, kind, length);
        else
          finish(token, kind, length);
        return;
      }
      break;
    case '|':
      // "|" then printable characters other than | ? _, then "|".
      if (std::size_t length = skipRun(1, Quotable); have(length) && at(length) == '|') {
        finishText(token, TokenKind::Symbol, length + 1);
        return;
      }
      break;
    case '#':
      // "#hex" and digits or A-F, or "#bin" and 0s and 1s.
      if (have(4) && at(1) == 'h' && at(2) == 'e' && at(3) == 'x' &&
          (classes.of[at(4)] & HexDigit)) {
        finishText(token, TokenKind::Hexadecimal, skipRun(5, HexDigit));
        return;
      }
      if (have(4) && at(1) == 'b' && at(2) == 'i' && at(3) == 'n' &&
          (classes.of[at(4)] & BinDigit)) {
        finishText(token, TokenKind::Binary, skipRun(5, BinDigit));
        return;
      }
      break;
    default:
      break;
    }
    // The byte itself, for the message.
    finishText(token, TokenKind::Error, 1);
    return;
  }
}

Scanner scanner;

} // namespace

void startScanner(FILE *input, const std::string &inputName) {
  scanner.start(input);
  scanner.inputName = inputName;
}

const SourcePosition *unclosedStringAtEnd() {
  return scanner.endedInString ? &scanner.openString : nullptr;
}

// Token texts and string content grow without limit; running out of memory
// for them is the scanner's fatal condition, not the parser's.
void nextToken(Token &token) {
  try {
    scanner.next(token);
  } catch (const std::bad_alloc &) {
    fatal("fatal error - scanner input buffer overflow");
  }
}
