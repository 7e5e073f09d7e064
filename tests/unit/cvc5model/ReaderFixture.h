#pragma once

#include "cvc5model/Cvc5Translation.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

// A benchmark written to a file of its own and translated for the cvc5 target in this
// process, as tarnwick-solve does before it reads a model.
inline Cvc5Model::Cvc5Translation translateText(const std::string &text) {
  char path[] = "/tmp/tarnwick-model-XXXXXX";
  int fd = ::mkstemp(path);
  if (fd < 0)
    std::abort();
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    std::abort();
  ::close(fd);
  Cvc5Model::Cvc5Translation translation = Cvc5Model::translateForModel(path);
  ::unlink(path);
  return translation;
}
