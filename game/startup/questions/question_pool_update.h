#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/startup/questions/question_pool.h"

namespace quorbit {

// The pool that Firebase's "Level<n>" keys describe, in level order: each value is a question's JSON or its
// number. Empty when there are none. Throws for a key whose rest is no number, for two keys of one level, and for
// JSON that does not parse.
std::vector<Question> QuestionsFromFirebase(const std::vector<std::pair<std::string, std::string>>& keysAndValues);

// The pool of `count` levels that Admost's "Level<n>" numbers describe. Where Admost says 0, a level keeps the
// question it had in `previous`; throws when `previous` has no such level either.
std::vector<Question> QuestionsFromAdmost(const std::vector<Question>& previous, int count,
                                          const std::function<std::string(const std::string& key)>& admostValue);

}  // namespace quorbit
