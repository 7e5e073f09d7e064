#pragma once

#include <exception>
#include <string>
#include <utility>

// The base of the system's own errors: one complete English text, which
// what() returns and the programs write out as it is.
class MessageException : public std::exception {
public:
  explicit MessageException(std::string message) : message(std::move(message)) {}

  const char *what() const noexcept override { return message.c_str(); }

  std::string message;
};
