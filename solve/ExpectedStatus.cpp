#include "solve/ExpectedStatus.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Solve {

namespace {

constexpr std::string_view kStatusKeyword = ":status";

struct StatusWord {
  std::string_view word;
  ExpectedStatus status;
};
constexpr StatusWord kStatusWords[] = {
    {"sat", ExpectedStatus::Sat},
    {"unsat", ExpectedStatus::Unsat},
    {"unknown", ExpectedStatus::Unknown},
};

constexpr std::size_t longestWordOfInterest() {
  std::size_t longest = kStatusKeyword.size();
  for (const StatusWord &value : kStatusWords)
    longest = std::max(longest, value.word.size());
  return longest;
}

// Splits the text into words (runs of characters that are neither white space nor
// parentheses) and looks for ":status" followed by its value.
class StatusScanner {
public:
  // Returns true once the status is known: found, or found with a value that is no status.
  bool feed(const char *data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
      if (step(data[i]))
        return true;
    return false;
  }

  // The end of the text ends the last word.
  void finish() { endWord(); }

  ExpectedStatus status = ExpectedStatus::Absent;

private:
  enum class Place { Word, Comment, String, StringEscape, UserValue, UserValueEscape };

  static bool separates(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '(' ||
           c == ')';
  }

  bool step(char c) {
    switch (place) {
    case Place::Comment:
      if (c == '\n')
        place = Place::Word;
      return false;
    case Place::String:
      if (c == '\\')
        place = Place::StringEscape;
      else if (c == '"')
        place = Place::Word;
      return false;
    case Place::StringEscape:
      place = Place::String;
      return false;
    case Place::UserValue:
      if (c == '\\')
        place = Place::UserValueEscape;
      else if (c == '}')
        place = Place::Word;
      return false;
    case Place::UserValueEscape:
      place = Place::UserValue;
      return false;
    case Place::Word:
      break;
    }
    if (c == ';' || c == '"' || c == '{' || separates(c)) {
      bool decided = endWord();
      if (c == ';')
        place = Place::Comment;
      else if (c == '"')
        place = Place::String;
      else if (c == '{')
        place = Place::UserValue;
      return decided;
    }
    // Of a word longer than any of interest, one character more is kept, so
    // that it still equals none of them.
    if (word.size() <= kLongestWord)
      word += c;
    return false;
  }

  // Returns true once the status is decided.
  bool endWord() {
    if (word.empty())
      return false;
    bool decided = false;
    if (afterKeyword) {
      for (const StatusWord &value : kStatusWords)
        if (word == value.word)
          status = value.status;
      decided = true;
    }
    afterKeyword = word == kStatusKeyword;
    word.clear();
    return decided;
  }

  static constexpr std::size_t kLongestWord = longestWordOfInterest();
  Place place = Place::Word;
  std::string word;
  bool afterKeyword = false;
};

} // namespace

ExpectedStatus readExpectedStatus(std::FILE *benchmark) {
  StatusScanner scanner;
  char buffer[1 << 16];
  for (;;) {
    std::size_t got = std::fread(buffer, 1, sizeof buffer, benchmark);
    if (got == 0)
      break;
    if (scanner.feed(buffer, got))
      return scanner.status;
  }
  scanner.finish();
  return scanner.status;
}

ExpectedStatus expectedStatusOf(const std::string &text) {
  StatusScanner scanner;
  if (!scanner.feed(text.data(), text.size()))
    scanner.finish();
  return scanner.status;
}

} // namespace Solve
