#include "cvc5model/Cvc5Translation.h"

#include "resolver/TranslateBenchmark.h"
#include "resolver/TranslationException.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace Cvc5Model {

namespace {

// Sends standard error to /dev/null while it lives: the front end writes its notes there.
class QuietStandardError {
public:
  QuietStandardError() {
    std::fflush(stderr);
    saved = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0)
      ::dup2(null, STDERR_FILENO);
    if (null >= 0)
      ::close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved >= 0) {
      ::dup2(saved, STDERR_FILENO);
      ::close(saved);
    }
  }
  QuietStandardError(const QuietStandardError &) = delete;
  QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
  int saved = -1;
};

} // namespace

Cvc5Translation translateForModel(const std::string &file) {
  std::FILE *input = std::fopen(file.c_str(), "rb");
  if (!input)
    throw std::runtime_error("cannot open " + file + ": " + std::strerror(errno));
  Cvc5Translation translation;
  try {
    QuietStandardError quiet;
    translation.benchmark = Resolver::translateBenchmark(input, nullptr, file);
    std::fclose(input);
    input = nullptr;
    translation.writer =
        std::make_unique<Cvc5Backend::ScriptWriter>(nullptr, translation.benchmark);
    translation.writer->encodingsOfScript();
  } catch (const Resolver::TranslationException &error) {
    if (input)
      std::fclose(input);
    throw std::runtime_error(std::string("the translation failed: ") + error.what());
  }
  return translation;
}

} // namespace Cvc5Model
