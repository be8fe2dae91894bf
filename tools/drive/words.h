#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

// The words of one step, taken from the left. A word in double quotes may hold blanks. Whatever is missing or of the
// wrong kind throws an Error that says what was expected.
class Words {
 public:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  explicit Words(std::string_view line);

  bool AtEnd() const { return next == words.size(); }
  bool AtNumber() const;
  void ExpectEnd() const;

  Word Take(std::string_view expected);
  // Takes the next word if it is that one.
  bool TakeIf(std::string_view keyword);
  float TakeNumber(std::string_view expected);
  // All that is left, joined by single blanks.
  std::string TakeRest(std::string_view expected);

 private:
  std::vector<Word> words;
  std::size_t next = 0;
};

}  // namespace quorbit
