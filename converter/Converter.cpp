#include "converter/Converter.h"

#include "converter/CharClasses.h"
#include "converter/InputReader.h"
#include "converter/SExprTree.h"
#include "converter/Smt1SyntaxError.h"
#include "converter/Smt2ScriptWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace Converter {

Conversion convert(std::string_view smt1) {
  Conversion result;
  // In a pipeline an empty input means the step before wrote nothing, most
  // likely because it failed; saying so points at the real error.
  if (std::all_of(smt1.begin(), smt1.end(), isSpace)) {
    result.error = "no input: the translation before this step probably failed";
    return result;
  }
  try {
    SExprTree tree(smt1);
    NodeId benchmark = parseTopLevelList(smt1, tree);
    // The script is about as long as the input; reserving saves the regrowth.
    std::size_t sizeHint = smt1.size() + smt1.size() / 4 + 256;
    Smt2ScriptWriter writer(tree, sizeHint);
    result.script.reserve(sizeHint);
    writer.write(benchmark, result.script);
    result.ok = true;
  } catch (const Smt1SyntaxError &e) {
    result.script.clear();
    result.error = "line " + std::to_string(e.line()) + ": " + e.what();
  } catch (const std::bad_alloc &) {
    result.script = std::string();
    result.error = "out of memory";
  }
  return result;
}

Conversion convertStream(std::FILE *stream, const std::string &name) {
  std::string text;
  errno = 0;
  if (!readWholeStream(stream, text)) {
    const int reason = errno;
    Conversion failed;
    failed.error = "cannot read " + name;
    if (reason != 0)
      failed.error += std::string(": ") + std::strerror(reason);
    return failed;
  }
  return convert(text);
}

} // namespace Converter
