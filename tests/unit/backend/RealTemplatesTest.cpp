// The shipped templates must declare every name the output uses for the
// sorts and operations of an instance, exactly once and with the argument
// order of the theory operations.
#include "backend/AxiomTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using SMTBackend::AxiomTemplate;
using SMTBackend::OutputBuffer;

namespace {

std::string resourcesDir() {
  std::string file = __FILE__;
  return file.substr(0, file.rfind("tests/unit/backend")) + "resources/smt-backend/";
}

// Tokens of SMT-LIB 1.2 text: parentheses and atoms, comments dropped.
std::vector<std::string> tokens(const std::string &text) {
  std::vector<std::string> result;
  std::string atom;
  auto flush = [&] {
    if (!atom.empty())
      result.push_back(atom);
    atom.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ';') {
      flush();
      while (i < text.size() && text[i] != '\n')
        ++i;
    } else if (c == '(' || c == ')') {
      flush();
      result.emplace_back(1, c);
    } else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      flush();
    } else {
      atom += c;
    }
  }
  flush();
  return result;
}

// name -> each declaration's signature: "sort", or "fun A B R" / "pred A B".
std::multimap<std::string, std::string> declarations(const std::string &text) {
  std::multimap<std::string, std::string> found;
  const auto t = tokens(text);
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    const std::string kind = t[i];
    if ((kind != ":extrasorts" && kind != ":extrafuns" && kind != ":extrapreds") || t[i + 1] != "(")
      continue;
    std::size_t j = i + 2;
    for (; j < t.size() && t[j] != ")"; ++j) {
      if (kind == ":extrasorts") {
        found.emplace(t[j], "sort");
        continue;
      }
      if (t[j] != "(")
        break;
      std::string name = t[++j];
      std::string signature = kind == ":extrafuns" ? "fun" : "pred";
      while (++j < t.size() && t[j] != ")")
        signature += " " + t[j];
      found.emplace(name, signature);
    }
    i = j;
  }
  return found;
}

std::string instantiate(const std::string &file, const SMTBackend::SubstitutionSet &s) {
  AxiomTemplate t(resourcesDir() + file);
  OutputBuffer out;
  t.instantiate(out, s);
  return out.str();
}

void expectDeclaredOnce(const std::multimap<std::string, std::string> &found,
                        const std::map<std::string, std::string> &required) {
  for (const auto &[name, signature] : required) {
    ASSERT_EQ(found.count(name), 1u) << name;
    EXPECT_EQ(found.find(name)->second, signature) << name;
  }
}

TEST(RealTemplates, SetInstance) {
  auto found =
      declarations(instantiate("Set_T-template.smt", {{"<T>", "E"}, {"<Set_T>", "Set_E"}}));
  expectDeclaredOnce(found, {{"Set_E", "sort"},
                             {"emptySet_Set_E", "fun Set_E"},
                             {"insert_Set_E", "fun E Set_E Set_E"},
                             {"in_Set_E", "pred E Set_E"},
                             {"subset_Set_E", "pred Set_E Set_E"},
                             {"union_Set_E", "fun Set_E Set_E Set_E"},
                             {"inter_Set_E", "fun Set_E Set_E Set_E"},
                             {"setminus_Set_E", "fun Set_E Set_E Set_E"},
                             {"card_Set_E", "fun Set_E Int"}});
}

TEST(RealTemplates, ListInstance) {
  auto found =
      declarations(instantiate("List_T-template.smt", {{"<T>", "E"}, {"<List_T>", "List_E"}}));
  expectDeclaredOnce(found, {{"List_E", "sort"},
                             {"nil_List_E", "fun List_E"},
                             {"cons_List_E", "fun E List_E List_E"},
                             {"head_List_E", "fun List_E E"},
                             {"tail_List_E", "fun List_E List_E"},
                             {"append_List_E", "fun List_E List_E List_E"},
                             {"length_List_E", "fun List_E Int"},
                             {"nth_List_E", "fun Int List_E E"}});
}

TEST(RealTemplates, MapInstance) {
  auto found = declarations(instantiate("Map_S_T-template.smt", {{"<S>", "K"},
                                                                 {"<T>", "V"},
                                                                 {"<Set_S>", "Set_K"},
                                                                 {"<Set_T>", "Set_V"},
                                                                 {"<Map_S_T>", "Map_K_V"}}));
  expectDeclaredOnce(found, {{"Map_K_V", "sort"},
                             {"emptyMap_Map_K_V", "fun Map_K_V"},
                             {"apply_Map_K_V", "fun Map_K_V K V"},
                             {"overwrite_Map_K_V", "fun Map_K_V K V Map_K_V"},
                             {"domain_Map_K_V", "fun Map_K_V Set_K"},
                             {"range_Map_K_V", "fun Map_K_V Set_V"},
                             {"restrict_Map_K_V", "fun Map_K_V Set_K Map_K_V"},
                             {"subtract_Map_K_V", "fun Map_K_V Set_K Map_K_V"}});
}

TEST(RealTemplates, ListSetInstance) {
  auto found = declarations(instantiate(
      "List_Set_T-template.smt", {{"<T>", "E"}, {"<List_T>", "List_E"}, {"<Set_T>", "Set_E"}}));
  expectDeclaredOnce(found,
                     {{"inds_List_E", "fun List_E Set_Int"}, {"elems_List_E", "fun List_E Set_E"}});
}

// Names an instance declares besides the required ones carry the instance's
// sort, so that two instances never declare one name twice.
TEST(RealTemplates, InstancesOfTwoSortsShareNoName) {
  const std::vector<std::pair<std::string, std::vector<SMTBackend::SubstitutionSet>>> files = {
      {"T-embedding-template.smt", {{{"<T>", "A"}}, {{"<T>", "B"}}}},
      {"Set_T-template.smt",
       {{{"<T>", "A"}, {"<Set_T>", "Set_A"}}, {{"<T>", "B"}, {"<Set_T>", "Set_B"}}}},
      {"List_T-template.smt",
       {{{"<T>", "A"}, {"<List_T>", "List_A"}}, {{"<T>", "B"}, {"<List_T>", "List_B"}}}},
      {"Map_S_T-template.smt",
       {{{"<S>", "A"},
         {"<T>", "B"},
         {"<Set_S>", "Set_A"},
         {"<Set_T>", "Set_B"},
         {"<Map_S_T>", "Map_A_B"}},
        {{"<S>", "B"},
         {"<T>", "A"},
         {"<Set_S>", "Set_B"},
         {"<Set_T>", "Set_A"},
         {"<Map_S_T>", "Map_B_A"}}}},
      {"List_Set_T-template.smt",
       {{{"<T>", "A"}, {"<List_T>", "List_A"}, {"<Set_T>", "Set_A"}},
        {{"<T>", "B"}, {"<List_T>", "List_B"}, {"<Set_T>", "Set_B"}}}},
  };
  for (const auto &[file, instances] : files) {
    auto found = declarations(instantiate(file, instances[0]) + instantiate(file, instances[1]));
    for (const auto &entry : found)
      EXPECT_EQ(found.count(entry.first), 1u) << file << ": " << entry.first;
  }
}

} // namespace
