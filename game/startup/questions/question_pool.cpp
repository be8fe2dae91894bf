/*
 * Lists the fields of riddles, answers, daily questions and the pool for the reflection layer.
 */
#include "game/startup/questions/question_pool.h"

namespace quorbit {

void Answer::Describe(Type<Answer>& type) { type.Field("Ratio", &Answer::Ratio).Field("Text", &Answer::Text); }

// Question has a member called Type that hides the template of that name here, hence the qualified
// quorbit::Type.
void Question::Describe(quorbit::Type<Question>& type) {
  type.Field("No", &Question::No)
      .Field("Type", &Question::Type)
      .Field("Data", &Question::Data)
      .Field("Text", &Question::Text)
      .Field("Answers", &Question::Answers);
}

void DailyQuestion::Describe(Type<DailyQuestion>& type) {
  type.Field("Date", &DailyQuestion::Date).Field("QuestionNo", &DailyQuestion::QuestionNo);
}

void QuestionPool::Describe(Type<QuestionPool>& type) {
  type.Field("DailyQuestions", &QuestionPool::DailyQuestions).Field("Questions", &QuestionPool::Questions);
}

}  // namespace quorbit
