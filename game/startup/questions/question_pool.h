#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace quorbit {

enum class QuestionTypes { Default, PercentText, PercentImage, Hidden, Video, Puzzle, PinOut, Illusion };

struct Answer {
  static void Describe(Type<Answer>& type);
  bool operator==(const Answer&) const = default;

  int Ratio = 0;
  std::string Text;
};

// A riddle: its number names the level's asset.
struct Question {
  static void Describe(quorbit::Type<Question>& type);
  bool operator==(const Question&) const = default;

  int No = 0;
  int Type = 0;  // A QuestionTypes value.
  std::string Data;
  std::string Text;
  std::vector<Answer> Answers;
};

struct DailyQuestion {
  static void Describe(Type<DailyQuestion>& type);

  std::string Date;
  int QuestionNo = 0;
};

// Which riddle each level shows: entry i is the question of level i + 1. A pool made fresh has neither list, which
// tells a store that holds nothing yet from one that holds an empty pool.
struct QuestionPool {
  static void Describe(Type<QuestionPool>& type);

  std::optional<std::vector<DailyQuestion>> DailyQuestions;
  std::optional<std::vector<Question>> Questions;
};

}  // namespace quorbit
