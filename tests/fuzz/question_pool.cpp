// The question pool: the remote keys "LevelN" with their questions, one "key<TAB>value" a line, and the pool as
// JSON.
#include "game/startup/questions/question_pool.h"

#include "engine/core/json.h"
#include "game/startup/questions/question_pool_update.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;

// A line is cut at its first tab, so "Level12<TAB>a<TAB>b" gives the key "Level12" and the value
// "a<TAB>b". Lines without a tab or the "Level" prefix are dropped before any question is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  const std::string text(fuzz::Bytes(data, size));
  std::vector<std::pair<std::string, std::string>> keysAndValues;
  for (const std::string& line : Split(text, '\n')) {
    const auto tab = line.find('\t');
    if (tab == line.npos || !line.starts_with("Level")) continue;
    keysAndValues.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  try {
    const std::vector<Question> questions = QuestionsFromFirebase(keysAndValues);
    // The callback answers with the key's own number, "7" for "Level7", except that "Level1" gets
    // "0".
    QuestionsFromAdmost(questions, static_cast<int>(questions.size()),
                        [&](const std::string& key) { return key.substr(5) == "1" ? "0" : key.substr(5); });
  } catch (const Error&) {
  }
  // The same bytes are tried as JSON in a try of their own, so an Error above does not skip this
  // half.
  try {
    ToJson(FromJson<QuestionPool>(text));
  } catch (const Error&) {
  }
  return 0;
}
