#pragma once

#include "parser/Token.h"

#include <cstddef>
#include <string>

// The lines a syntax error adds below "error: syntax error", each beginning
// with two spaces and ending with a line feed.

// The token as a message names it: its text in quotes, or what it is
// ("end of input", "the keyword :logic", a byte that starts no token shown
// as '\x80').
std::string describeToken(const Token &token);

// A token of this kind where one is expected: "a symbol", "')'".
std::string expectedTokenText(TokenKind kind);

// "  at line L, column C: found F, expected E" (", expected E" only where
// expected is not empty), then "  hint: H" when hint is not empty.
// unclosedString is where the string literal begins that the end of input
// left open, if any.
std::string syntaxErrorDetail(const Token &found, const std::string &expected,
                              const std::string &hint, const SourcePosition *unclosedString);

// "  at line L, column C: " and why nesting stopped there, at a stack of
// limit entries.
std::string nestingLimitDetail(const SourcePosition &position, std::size_t limit);
