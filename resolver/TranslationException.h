#pragma once

#include "driver/MessageException.h"
#include "parser/SourcePosition.h"

#include <string>

namespace Resolver {

// Every translation error; the driver reports it as "Error: " + what():
// the message as thrown, the context lines "  in ..." from the innermost
// out, then the line "  at line L, column C" once a place is known, then
// notes and hints. What is added comes after the lines that readers of the
// messages already look for, never between them.
class TranslationException : public MessageException {
public:
  using MessageException::MessageException;

  // Adds a line naming where the error happened, below the context there.
  void appendContext(const std::string &text) {
    context += "\n" + text;
    compose();
  }
  // Names the place in the input; only the first call counts, which comes
  // from the innermost construct that knows its place.
  void locate(const SourcePosition &position) {
    if (!location.empty())
      return;
    location = "\n  at " + position.text();
    compose();
  }
  // Adds a line of explanation, indented, below everything else.
  void addNote(const std::string &text) {
    notes += "\n  " + text;
    compose();
  }
  // Adds "  hint: " and the text below everything else.
  void addHint(const std::string &text) { addNote("hint: " + text); }

private:
  // The message as thrown is kept aside only once a line is added: lookups
  // throw and catch many errors that never get one.
  void compose() {
    if (!composed)
      headline = message;
    composed = true;
    message = headline + context + location + notes;
  }

  bool composed = false;
  std::string headline, location, context, notes;
};

// Runs action; a translation error it throws is placed at position, unless
// a construct inside has placed it already.
template <class Action> void placingErrorsAt(const SourcePosition &position, Action &&action) {
  try {
    action();
  } catch (TranslationException &error) {
    error.locate(position);
    throw;
  }
}

// No declaration fits; lets symbol lookup try the next candidate.
class NoSuchSymbolException : public TranslationException {
public:
  using TranslationException::TranslationException;
};

// More than one declaration fits.
class AmbiguityException : public TranslationException {
public:
  using TranslationException::TranslationException;
};

} // namespace Resolver
