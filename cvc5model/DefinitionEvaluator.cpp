#include "cvc5model/DefinitionEvaluator.h"

namespace Cvc5Model {

using Id = SExprArena::Id;

const std::string &DefinitionEvaluator::text(Id id) {
  auto found = texts.find(id);
  if (found != texts.end())
    return found->second;
  return texts.emplace(id, arena.print(id)).first->second;
}

Id DefinitionEvaluator::trueNode() {
  if (!haveBooleans) {
    trueId = arena.atom(SExprArena::Kind::Symbol, "true");
    falseId = arena.atom(SExprArena::Kind::Symbol, "false");
    haveBooleans = true;
  }
  return trueId;
}

Id DefinitionEvaluator::falseNode() {
  trueNode();
  return falseId;
}

const DecisionTree *DefinitionEvaluator::tree(const Definition &definition) {
  if (definition.parameters.empty())
    return nullptr;
  auto found = trees.find(definition.body);
  if (found == trees.end()) {
    std::optional<DecisionTree> read;
    // The default: the value where every argument is unlike every value compared.
    Id unmatched = arena.atom(SExprArena::Kind::Symbol, "\x01unmatched");
    std::vector<Id> args(definition.parameters.size(), unmatched);
    try {
      Id fallback = walk(definition, args);
      if (text(fallback).find('\x01') == std::string::npos)
        read = readDecisionTree(arena, definition, fallback,
                                [this](Id id) -> const std::string & { return text(id); });
    } catch (const ModelReadError &) {
      // Not a tree; the walk at the real arguments says what is wrong.
    }
    found = trees.emplace(definition.body, std::move(read)).first;
  }
  return found->second ? &*found->second : nullptr;
}

Id DefinitionEvaluator::evaluate(const Definition &definition, const std::vector<Id> &args) {
  const DecisionTree *table = tree(definition);
  if (!table || args.size() != definition.parameters.size())
    return walk(definition, args);
  auto row = table->byKey.find(
      table->key(args, [this](Id id) -> const std::string & { return text(id); }));
  return row == table->byKey.end() ? table->fallback : table->rows[row->second].value;
}

// Post-order over the body with an explicit stack. A frame is a node and how far it has got:
//   a let:   0 its bindings' terms pending, 1 bound and its body pending, 2 done
//   an ite:  0 its condition pending, 1 the branch taken pending, 2 done
//   a list:  its children pending, then combined from the results on the value stack
//   an atom: a parameter or a let's name stands for its value, any other atom for itself
// A list whose head is not one of the connectives is a value term (set.singleton, tuple, as,
// -, ...): kept as it is when nothing in it was a parameter, else refused.
Id DefinitionEvaluator::walk(const Definition &definition, const std::vector<Id> &args) {
  // The truth values exist before the walk, which then adds no node: the references into
  // the arena that its frames read stay valid.
  trueNode();
  std::unordered_map<std::string, Id> bound;
  for (std::size_t i = 0; i < definition.parameters.size(); ++i)
    bound[definition.parameters[i]] = args[i];

  struct Frame {
    Id node;
    int stage;
    std::size_t base; // the size of the value stack when the frame began
  };
  std::vector<Frame> stack{{definition.body, 0, 0}};
  std::vector<Id> values;
  // Whether each value on the stack is a node of the body taken as it is.
  std::vector<bool> unchanged;
  auto push = [&](Id value, bool same) {
    values.push_back(value);
    unchanged.push_back(same);
  };
  auto asBool = [&](Id value) {
    if (arena.isSymbol(value, "true"))
      return true;
    if (arena.isSymbol(value, "false"))
      return false;
    throw ModelReadError("a condition that is not a truth value: " + text(value));
  };

  while (!stack.empty()) {
    Frame frame = stack.back();
    const SExprArena::Node &node = arena[frame.node];
    if (node.kind != SExprArena::Kind::List) {
      stack.pop_back();
      auto found = node.kind == SExprArena::Kind::Symbol ? bound.find(node.text) : bound.end();
      if (found != bound.end())
        push(found->second, false);
      else
        push(frame.node, true);
      continue;
    }
    std::string_view head = arena.head(frame.node);
    const auto &children = node.children;
    if (head == "let") {
      if (children.size() != 3 || !arena.isList(children[1]))
        throw ModelReadError("a let the reader does not understand: " + text(frame.node));
      const auto &bindings = arena[children[1]].children;
      if (frame.stage == 0) {
        stack.back().stage = 1;
        stack.back().base = values.size();
        for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
          const auto &pair = arena[*binding].children;
          if (!arena.isList(*binding) || pair.size() != 2 ||
              arena[pair[0]].kind != SExprArena::Kind::Symbol)
            throw ModelReadError("a let binding the reader does not understand: " + text(*binding));
          stack.push_back({pair[1], 0, 0});
        }
        continue;
      }
      if (frame.stage == 1) {
        for (std::size_t b = 0; b < bindings.size(); ++b) {
          const std::string &name = arena[arena[bindings[b]].children[0]].text;
          if (!bound.emplace(name, values[frame.base + b]).second)
            throw ModelReadError("a let that binds " + name + " again");
        }
        values.resize(frame.base);
        unchanged.resize(frame.base);
        stack.back().stage = 2;
        stack.push_back({children[2], 0, 0});
        continue;
      }
      // The body's value stays on the stack as the let's; a let is never a value term.
      unchanged.back() = false;
      stack.pop_back();
      continue;
    }
    // An ite evaluates its condition, then the branch it takes alone: a table's chain of
    // ites costs the depth of the case it reaches.
    if (head == "ite") {
      if (children.size() != 4)
        throw ModelReadError("an ite the reader does not understand: " + text(frame.node));
      if (frame.stage == 0) {
        stack.back().stage = 1;
        stack.back().base = values.size();
        stack.push_back({children[1], 0, 0});
        continue;
      }
      if (frame.stage == 1) {
        bool condition = asBool(values.back());
        values.pop_back();
        unchanged.pop_back();
        stack.back().stage = 2;
        stack.push_back({children[condition ? 2 : 3], 0, 0});
        continue;
      }
      // The branch's value stays as the ite's.
      unchanged.back() = false;
      stack.pop_back();
      continue;
    }
    if (frame.stage == 0) {
      stack.back().stage = 1;
      stack.back().base = values.size();
      // The head is a symbol of its own, never a parameter.
      for (std::size_t c = children.size(); c-- > 1;)
        stack.push_back({children[c], 0, 0});
      continue;
    }
    stack.pop_back();
    std::vector<Id> results(values.begin() + static_cast<std::ptrdiff_t>(frame.base), values.end());
    bool allUnchanged = true;
    for (std::size_t i = frame.base; i < unchanged.size(); ++i)
      allUnchanged = allUnchanged && unchanged[i];
    values.resize(frame.base);
    unchanged.resize(frame.base);
    if (head == "=") {
      if (results.size() < 2)
        throw ModelReadError("an equation the reader does not understand: " + text(frame.node));
      bool equal = true;
      for (std::size_t i = 1; i < results.size(); ++i)
        equal = equal && same(results[0], results[i]);
      push(equal ? trueNode() : falseNode(), false);
    } else if (head == "and" || head == "or") {
      bool conjunction = head == "and";
      bool result = conjunction;
      for (Id value : results)
        result = conjunction ? result && asBool(value) : result || asBool(value);
      push(result ? trueNode() : falseNode(), false);
    } else if (head == "not") {
      if (results.size() != 1)
        throw ModelReadError("a not the reader does not understand: " + text(frame.node));
      push(asBool(results[0]) ? falseNode() : trueNode(), false);
    } else if (allUnchanged) {
      push(frame.node, true);
    } else {
      throw ModelReadError("an operation the reader does not evaluate on an argument: " +
                           text(frame.node));
    }
  }
  return values.back();
}

} // namespace Cvc5Model
