#pragma once

#include "backend/OutputBuffer.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace SMTBackend {

// Placeholder text -> replacement, applied in ascending placeholder order.
using SubstitutionSet = std::map<std::string, std::string>;

// text with every occurrence of placeholder replaced, left to right,
// without rescanning replaced text.
std::string replaceAll(const std::string &text, const std::string &placeholder,
                       const std::string &replacement);

// The identifiers that lines of template text declare: the sort names of
// ":extrasorts (A B)" and the first word of each group of
// ":extrafuns ((f A B) (g A))" and ":extrapreds ((p A))". Other lines
// declare nothing.
struct DeclaredIdentifiers {
  std::vector<std::string> sorts;
  std::vector<std::string> functions;
};
DeclaredIdentifiers declaredIdentifiers(std::string_view text);

// One template file, read on first use.
class AxiomTemplate {
public:
  explicit AxiomTemplate(std::string path) : path(std::move(path)) {}

  // Loads the file if needed, then writes every line with the
  // substitutions applied, each followed by a line end.
  void instantiate(OutputBuffer &out, const SubstitutionSet &substitutions) const;
  // Reads the lines; a file that ends with a line end gives a final empty
  // line. Throws IOException when the file cannot be opened.
  void load() const;

  const std::string path;
  mutable std::vector<std::string> lines;
  mutable bool loaded = false;
};

// The six template files of the resources directory.
class AxiomTemplates {
public:
  // Paths under directory, which ends in a path separator.
  explicit AxiomTemplates(const std::string &directory);

  AxiomTemplate embedding; // T-embedding-template.smt: <T>
  AxiomTemplate set;       // Set-template.smt
  AxiomTemplate setT;      // Set_T-template.smt: <T>, <Set_T>
  AxiomTemplate listT;     // List_T-template.smt: <T>, <List_T>
  AxiomTemplate mapST;     // Map_S_T-template.smt: <S>, <T>, <Set_S>, <Set_T>, <Map_S_T>
  AxiomTemplate listSetT;  // List_Set_T-template.smt: <T>, <List_T>, <Set_T>
};

} // namespace SMTBackend
