#pragma once

#include "parser/Token.h"

#include <cstdio>

// The program-wide scanner. startScanner makes the stream its input in main
// mode; nextToken fills in the next token, and keeps giving EndOfInput once
// the input is used up. Fatal conditions (a read error, no memory for the
// buffer) write their message and end the process with status 2.
void startScanner(FILE *input);
void nextToken(Token &token);
// The same, for callers that take the token by value; the parser fills one
// token object over and over to keep the text's buffer.
inline Token nextToken() {
  Token token;
  nextToken(token);
  return token;
}
