#include "backend/AxiomTemplate.h"

#include "backend/IOException.h"

#include <fstream>

namespace SMTBackend {

std::string replaceAll(const std::string &text, const std::string &placeholder,
                       const std::string &replacement) {
  if (placeholder.empty())
    return text;
  std::string result;
  std::size_t position = 0;
  for (;;) {
    std::size_t found = text.find(placeholder, position);
    if (found == std::string::npos) {
      result.append(text, position, std::string::npos);
      return result;
    }
    result.append(text, position, found - position);
    result += replacement;
    position = found + placeholder.size();
  }
}

namespace {

void addDeclaredIdentifiers(std::string_view line, DeclaredIdentifiers &declared) {
  const bool isSorts = line.starts_with(":extrasorts");
  if (!isSorts && !line.starts_with(":extrafuns") && !line.starts_with(":extrapreds"))
    return;
  auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == '(' || c == ')'; };
  std::size_t at = line.find('(');
  if (at == std::string_view::npos)
    return;
  ++at;
  int depth = 1;
  bool groupStart = false;
  while (at < line.size() && depth > 0) {
    const char c = line[at];
    if (c == '(') {
      ++depth;
      ++at;
      groupStart = depth == 2;
    } else if (c == ')') {
      --depth;
      ++at;
    } else if (c == ' ' || c == '\t') {
      ++at;
    } else {
      const std::size_t start = at;
      while (at < line.size() && !isSeparator(line[at]))
        ++at;
      std::string name(line.substr(start, at - start));
      if (isSorts ? depth == 1 : groupStart)
        (isSorts ? declared.sorts : declared.functions).push_back(std::move(name));
      groupStart = false;
    }
  }
}

} // namespace

DeclaredIdentifiers declaredIdentifiers(std::string_view text) {
  DeclaredIdentifiers declared;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    addDeclaredIdentifiers(text.substr(0, end), declared);
    if (end == std::string_view::npos)
      break;
    text.remove_prefix(end + 1);
  }
  return declared;
}

void AxiomTemplate::load() const {
  std::ifstream file(path);
  if (!file)
    throw IOException("File " + path + " could not be opened");
  // The end-of-file test comes before each read, so a final line end
  // leaves one empty line and an empty file gives a single empty line.
  lines.clear();
  while (!file.eof()) {
    std::string line;
    std::getline(file, line);
    if (file.bad())
      throw IOException("File " + path + " could not be read");
    lines.push_back(std::move(line));
  }
  loaded = true;
}

void AxiomTemplate::instantiate(OutputBuffer &out, const SubstitutionSet &substitutions) const {
  if (!loaded)
    load();
  for (const std::string &line : lines) {
    if (substitutions.empty()) {
      out << line << '\n';
      continue;
    }
    std::string text = line;
    for (const auto &[placeholder, replacement] : substitutions)
      text = replaceAll(text, placeholder, replacement);
    out << text << '\n';
  }
}

AxiomTemplates::AxiomTemplates(const std::string &directory)
    : embedding(directory + "T-embedding-template.smt"), set(directory + "Set-template.smt"),
      setT(directory + "Set_T-template.smt"), listT(directory + "List_T-template.smt"),
      mapST(directory + "Map_S_T-template.smt"), listSetT(directory + "List_Set_T-template.smt") {}

} // namespace SMTBackend
