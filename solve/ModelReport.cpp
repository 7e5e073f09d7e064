#include "solve/ModelReport.h"

#include "solve/ResultFormat.h"

namespace Solve {

std::string lineWithModel(Format format, const std::string &line, const ModelReport &model) {
  switch (format) {
  case Format::Text: {
    std::string out = line + "  " + model.heading + "\n";
    for (const std::string &attribute : model.lines)
      out += "  " + attribute + "\n";
    return out;
  }
  case Format::Tsv:
    return line;
  case Format::Json: {
    // The line is one object and its line end.
    std::size_t close = line.rfind('}');
    if (close == std::string::npos)
      return line;
    return line.substr(0, close) + ",\"model\":" + model.json + line.substr(close);
  }
  }
  return line;
}

} // namespace Solve
