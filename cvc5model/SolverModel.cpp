#include "cvc5model/SolverModel.h"

#include <charconv>

namespace Cvc5Model {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The answer line, and where the rest of the output starts.
std::size_t afterAnswer(std::string_view output) {
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string_view::npos)
      end = output.size();
    std::string_view line = trimmed(output.substr(start, end - start));
    if (!line.empty()) {
      if (line != "sat")
        throw ModelReadError("the solver's output begins with '" + std::string(line) +
                             "', not sat");
      return end;
    }
    start = end + 1;
  }
  throw ModelReadError("the solver wrote no answer");
}

class CommentReader {
public:
  explicit CommentReader(SolverModel &model) : model(model) {}

  // "cardinality of S is n" and "rep: (as @S_0 S)"; every other comment is a refusal, for a
  // comment may well say something that the definitions do not.
  void operator()(const std::string &comment) {
    std::string_view text = trimmed(comment);
    constexpr std::string_view kCardinality = "cardinality of ";
    constexpr std::string_view kRep = "rep: ";
    if (text.starts_with(kCardinality)) {
      std::string_view rest = text.substr(kCardinality.size());
      std::size_t is = rest.rfind(" is ");
      std::int64_t count = 0;
      std::string_view digits = is == std::string_view::npos ? "" : rest.substr(is + 4);
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw ModelReadError("a comment the reader does not understand: ;" + comment);
      current = std::string(rest.substr(0, is));
      model.universes[current].cardinality = count;
      return;
    }
    if (text.starts_with(kRep) && !current.empty()) {
      std::string_view rep = text.substr(kRep.size());
      std::string prefix = "(as ";
      std::string suffix = " " + current + ")";
      if (rep.starts_with(prefix) && rep.ends_with(suffix)) {
        std::string_view value =
            rep.substr(prefix.size(), rep.size() - prefix.size() - suffix.size());
        // @S_0, or @(Pair Elem Int)_0 for an applied sort constructor.
        bool bare = value.find(' ') == std::string_view::npos;
        if (value.starts_with("@") && (bare || value.starts_with("@("))) {
          model.universes[current].reps.emplace_back(value);
          return;
        }
      }
    }
    throw ModelReadError("a comment the reader does not understand: ;" + comment);
  }

private:
  SolverModel &model;
  std::string current;
};

// (define-fun name ((p S) ...) S body)
void readDefinition(SolverModel &model, SExprArena::Id id) {
  const SExprArena &arena = model.arena;
  const auto &items = arena[id].children;
  if (arena.head(id) != "define-fun" || items.size() != 5 ||
      arena[items[1]].kind != SExprArena::Kind::Symbol || !arena.isList(items[2]))
    throw ModelReadError("an entry of the model the reader does not understand: " +
                         arena.print(id));
  Definition definition;
  for (SExprArena::Id parameter : arena[items[2]].children) {
    const auto &pair = arena[parameter].children;
    if (!arena.isList(parameter) || pair.size() != 2 ||
        arena[pair[0]].kind != SExprArena::Kind::Symbol)
      throw ModelReadError("a parameter the reader does not understand: " + arena.print(parameter));
    definition.parameters.push_back(arena[pair[0]].text);
    definition.parameterSorts.push_back(pair[1]);
  }
  definition.resultSort = items[3];
  definition.body = items[4];
  if (!model.definitions.emplace(arena[items[1]].text, std::move(definition)).second)
    throw ModelReadError("a symbol defined twice in the model: " + arena[items[1]].text);
}

} // namespace

const Definition *SolverModel::definition(const std::string &symbol) const {
  auto found = definitions.find(symbol);
  return found == definitions.end() ? nullptr : &found->second;
}

SolverModel readSolverModel(std::string_view output) {
  SolverModel model;
  std::string_view rest = output.substr(afterAnswer(output));
  CommentReader comments(model);
  std::vector<SExprArena::Id> tops = model.arena.readAll(rest, comments);
  if (tops.empty())
    throw ModelReadError("the solver printed no model after sat");
  if (tops.size() > 1 || !model.arena.isList(tops.front()))
    throw ModelReadError("the solver printed more than one model, or something beside it: " +
                         model.arena.print(tops.back()));
  for (SExprArena::Id entry : model.arena[tops.front()].children)
    readDefinition(model, entry);
  return model;
}

} // namespace Cvc5Model
