#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Resolver {

// Every translation error; the driver reports it as "Error: " + what().
class TranslationException : public std::exception {
public:
  explicit TranslationException(std::string message) : message(std::move(message)) {}

  const char *what() const noexcept override { return message.c_str(); }

  // Adds a line naming where the error happened, below what is there.
  void appendContext(const std::string &text) { message += "\n" + text; }

  std::string message;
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
