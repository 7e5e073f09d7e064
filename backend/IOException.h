#pragma once

#include <exception>
#include <string>
#include <utility>

// A file the back end needs cannot be read, or its output cannot be
// written.
class IOException : public std::exception {
public:
  explicit IOException(std::string message) : message(std::move(message)) {}

  const char *what() const noexcept override { return message.c_str(); }

  std::string message;
};
