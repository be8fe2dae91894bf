/*
 * Turns remote level settings into question lists in ascending level order. One function sorts
 * whatever keys it is handed; the other asks for each level up to a count and falls back on an
 * earlier list. Both throw on a malformed number instead of returning a partial list.
 */
#include "game/startup/questions/question_pool_update.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace quorbit {
namespace {

constexpr std::string_view kLevelPrefix = "Level";

int DecimalOrThrow(std::string_view text, std::string_view what) {
  const auto number = Parse<int>(text);
  if (!number) throw Error("{0} \"{1}\" is not a whole number", what, text);
  return *number;
}

}  // namespace

std::vector<Question> QuestionsFromFirebase(const std::vector<std::pair<std::string, std::string>>& keysAndValues) {
  // Ordered by number, so level 10 follows level 2 whatever order the keys arrive in.
  std::map<int, Question> byIndex;
  for (const auto& [key, value] : keysAndValues) {
    // Expects keys that begin with the prefix: it cuts off five characters without comparing them,
    // and substr throws for a shorter key.
    const int level = DecimalOrThrow(std::string_view(key).substr(kLevelPrefix.size()), "The level of the key");
    if (level < 1) throw Error("The key {0} names no level: levels are counted from 1", key);
    Question question;
    if (value.find('{') != std::string::npos) {
      question = FromJson<Question>(value);
    } else {
      question.No = DecimalOrThrow(value, "The question of " + key);
    }
    if (!byIndex.emplace(level - 1, std::move(question)).second) throw Error("Two keys name level {0}", level);
  }
  std::vector<Question> questions;
  for (auto& entry : byIndex) questions.push_back(std::move(entry.second));
  return questions;
}

std::vector<Question> QuestionsFromAdmost(const std::vector<Question>& previous, int count,
                                          const std::function<std::string(const std::string& key)>& admostValue) {
  std::vector<Question> questions;
  for (int level = 1; level <= count; ++level) {
    std::string value = admostValue(std::string(kLevelPrefix) + std::to_string(level));
    if (value == "0") {
      if (level > static_cast<int>(previous.size())) throw Error("Level {0} has no question", level);
      // Level 3 takes previous[2]. Only the number is carried over, so Text and Answers stay
      // empty.
      value = std::to_string(previous[level - 1].No);
    }
    Question question;
    question.No = DecimalOrThrow(value, "The question of level " + std::to_string(level));
    questions.push_back(std::move(question));
  }
  return questions;
}

}  // namespace quorbit
