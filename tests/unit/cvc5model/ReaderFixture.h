#pragma once

#include "cvc5model/Cvc5Translation.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

// A benchmark written to a file of its own and translated for the cvc5 target in this
// process, as tarnwick-solve does before it reads a model.
inline Cvc5Model::Cvc5Translation translateText(const std::string &text) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-model-XXXXXX").string();
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  int fd = ::mkstemp(path.data());
  if (fd < 0)
    std::abort();
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    std::abort();
  ::close(fd);
  Cvc5Model::Cvc5Translation translation = Cvc5Model::translateForModel(path.data());
  ::unlink(path.data());
  return translation;
}
