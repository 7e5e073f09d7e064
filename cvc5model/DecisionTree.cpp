#include "cvc5model/DecisionTree.h"

#include <limits>
#include <unordered_set>

namespace Cvc5Model {

using Id = SExprArena::Id;

namespace {

constexpr Id unset = std::numeric_limits<Id>::max();

// Whether a leaf is a value term: it reads no parameter and holds none of the connectives
// the evaluator would work out.
bool isValue(const SExprArena &arena, Id leaf, const std::unordered_set<std::string> &parameters) {
  std::vector<Id> pending{leaf};
  while (!pending.empty()) {
    Id node = pending.back();
    pending.pop_back();
    if (arena[node].kind == SExprArena::Kind::Symbol && parameters.count(arena[node].text))
      return false;
    std::string_view head = arena.head(node);
    if (head == "let" || head == "ite" || head == "=" || head == "and" || head == "or" ||
        head == "not")
      return false;
    for (Id child : arena[node].children)
      pending.push_back(child);
  }
  return true;
}

} // namespace

std::string DecisionTree::key(const std::vector<Id> &args,
                              const std::function<const std::string &(Id)> &text) const {
  std::string out;
  for (std::size_t i = 0; i < keyed.size(); ++i)
    if (keyed[i]) {
      const std::string &part = text(args[i]);
      out += std::to_string(part.size());
      out += ':';
      out += part;
    }
  return out;
}

bool DecisionTree::keysAll() const {
  for (bool k : keyed)
    if (!k)
      return false;
  return true;
}

// Depth first over the tree with an explicit stack. On the way down each branch adds what it
// knows of a parameter: the then branch of (= p v) that p is v, the else branch that it is
// not; a branch that contradicts the path is never reached and is skipped. A step back undoes
// what its branch added.
std::optional<DecisionTree>
readDecisionTree(const SExprArena &arena, const Definition &definition, Id fallback,
                 const std::function<const std::string &(Id)> &text) {
  std::size_t arity = definition.parameters.size();
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < arity; ++i)
    index.emplace(definition.parameters[i], i);
  std::unordered_set<std::string> parameters(definition.parameters.begin(),
                                             definition.parameters.end());

  std::vector<Id> fixed(arity, unset);
  std::vector<std::unordered_set<std::string>> excluded(arity);
  std::vector<bool> compared(arity, false);
  std::optional<std::vector<bool>> keyed;
  DecisionTree tree;
  tree.fallback = fallback;
  const std::string &fallbackText = text(fallback);

  enum class Step { Visit, Fix, Exclude, Unfix, Unexclude };
  struct Frame {
    Step step;
    Id node;
    std::size_t parameter = 0;
    Id value = 0;
  };
  std::vector<Frame> stack{{Step::Visit, definition.body}};
  while (!stack.empty()) {
    Frame frame = stack.back();
    stack.pop_back();
    switch (frame.step) {
    case Step::Unfix:
      fixed[frame.parameter] = unset;
      continue;
    case Step::Unexclude:
      excluded[frame.parameter].erase(text(frame.value));
      continue;
    case Step::Fix: {
      const std::string &wanted = text(frame.value);
      Id &slot = fixed[frame.parameter];
      if (excluded[frame.parameter].count(wanted) || (slot != unset && text(slot) != wanted))
        continue;
      if (slot == unset) {
        slot = frame.value;
        stack.push_back({Step::Unfix, 0, frame.parameter});
      }
      stack.push_back({Step::Visit, frame.node});
      continue;
    }
    case Step::Exclude: {
      const std::string &unwanted = text(frame.value);
      Id slot = fixed[frame.parameter];
      if (slot != unset && text(slot) == unwanted)
        continue;
      if (excluded[frame.parameter].insert(unwanted).second)
        stack.push_back({Step::Unexclude, 0, frame.parameter, frame.value});
      stack.push_back({Step::Visit, frame.node});
      continue;
    }
    case Step::Visit:
      break;
    }
    Id node = frame.node;
    if (arena.head(node) == "ite") {
      const auto &items = arena[node].children;
      if (items.size() != 4 || arena.head(items[1]) != "=" || arena[items[1]].children.size() != 3)
        return std::nullopt;
      Id left = arena[items[1]].children[1], right = arena[items[1]].children[2];
      auto parameterOf = [&](Id side) {
        auto found = arena[side].kind == SExprArena::Kind::Symbol ? index.find(arena[side].text)
                                                                  : index.end();
        return found == index.end() ? arity : found->second;
      };
      std::size_t parameter = parameterOf(left);
      Id value = right;
      if (parameter == arity) {
        parameter = parameterOf(right);
        value = left;
      }
      if (parameter == arity || !isValue(arena, value, parameters))
        return std::nullopt;
      compared[parameter] = true;
      stack.push_back({Step::Exclude, items[3], parameter, value});
      stack.push_back({Step::Fix, items[2], parameter, value});
      continue;
    }
    if (!isValue(arena, node, parameters))
      return std::nullopt;
    if (text(node) == fallbackText)
      continue;
    std::vector<bool> here(arity);
    for (std::size_t i = 0; i < arity; ++i)
      here[i] = fixed[i] != unset;
    if (keyed && *keyed != here)
      return std::nullopt;
    keyed = here;
    tree.keyed = here;
    std::string key = tree.key(fixed, text);
    if (tree.byKey.emplace(key, tree.rows.size()).second)
      tree.rows.push_back({fixed, node});
  }
  // A parameter that the rows leave open must be one that no comparison reads, else the
  // value would depend on it where no row says.
  if (!keyed)
    tree.keyed.assign(arity, false);
  for (std::size_t i = 0; i < arity; ++i)
    if (compared[i] && !tree.keyed[i] && !tree.rows.empty())
      return std::nullopt;
  return tree;
}

} // namespace Cvc5Model
