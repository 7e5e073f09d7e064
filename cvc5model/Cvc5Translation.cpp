#include "cvc5model/Cvc5Translation.h"
#include "driver/SystemErrorText.h"

#include "resolver/TranslateBenchmark.h"
#include "resolver/TranslationException.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace Cvc5Model {

Cvc5Translation translateForModel(const std::string &file) {
  // Closed on every way out, exceptions of any kind included.
  std::unique_ptr<std::FILE, int (*)(std::FILE *)> input(std::fopen(file.c_str(), "rb"),
                                                         &std::fclose);
  if (!input)
    throw std::runtime_error("cannot open " + file + ": " + systemErrorText(errno));
  Cvc5Translation translation;
  try {
    // The warnings were shown when the benchmark was translated for its solvers.
    std::string warnings;
    translation.benchmark = Resolver::translateBenchmark(input.get(), nullptr, file, &warnings);
    input.reset();
    translation.writer =
        std::make_unique<Cvc5Backend::ScriptWriter>(nullptr, translation.benchmark);
    translation.writer->encodingsOfScript();
  } catch (const Resolver::TranslationException &error) {
    throw std::runtime_error(std::string("the translation failed: ") + error.what());
  }
  return translation;
}

} // namespace Cvc5Model
