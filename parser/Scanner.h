#pragma once

#include "parser/Token.h"

#include <cstdio>
#include <string>

// What a fatal read error calls an input that has no name of its own.
inline constexpr const char *kStandardInputName = "standard input";

// The program-wide scanner. startScanner makes the stream its input in main
// mode, under the name that a fatal read error gives for it; nextToken fills
// in the next token, and keeps giving EndOfInput once the input is used up.
// Fatal conditions (a read error, no memory for the buffer) write their
// message and end the process with status 2.
void startScanner(FILE *input, const std::string &inputName = kStandardInputName);
void nextToken(Token &token);
// Where the string literal begins that the end of input left open; null
// when the input did not end inside one.
const SourcePosition *unclosedStringAtEnd();
// The same, for callers that take the token by value; the parser fills one
// token object over and over to keep the text's buffer.
inline Token nextToken() {
  Token token;
  nextToken(token);
  return token;
}
