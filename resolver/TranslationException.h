#pragma once

#include "driver/MessageException.h"

#include <string>

namespace Resolver {

// Every translation error; the driver reports it as "Error: " + what().
class TranslationException : public MessageException {
public:
  using MessageException::MessageException;

  // Adds a line naming where the error happened, below what is there.
  void appendContext(const std::string &text) { message += "\n" + text; }
};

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
