#include "converter/Converter.h"

#include "converter/BenchmarkWriter.h"
#include "converter/InputReader.h"
#include "converter/SExprTree.h"
#include "converter/SyntaxError.h"

namespace Converter {

Conversion convert(std::string_view smt1) {
  Conversion result;
  try {
    SExprTree tree(smt1);
    NodeId benchmark = parseTopLevelList(smt1, tree);
    BenchmarkWriter writer(tree);
    // The script grows to about the input's size; one reservation saves the regrowth.
    result.script.reserve(smt1.size() + smt1.size() / 4 + 256);
    writer.write(benchmark, result.script);
    result.ok = true;
  } catch (const SyntaxError &e) {
    result.script.clear();
    result.error = "line " + std::to_string(e.line()) + ": " + e.what();
  }
  return result;
}

Conversion convertStream(std::FILE *stream) {
  std::string text;
  if (!readWholeStream(stream, text)) {
    Conversion failed;
    failed.error = "cannot read the input";
    return failed;
  }
  return convert(text);
}

} // namespace Converter
