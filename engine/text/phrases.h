#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/content_ref.h"

namespace quorbit {

struct TextKeyCategory {
  static constexpr std::string_view kName = "text key";
};

// The key of a phrase, as a field. tools/pack checks it against content/languages/English.txt.
using TextKey = ContentRef<TextKeyCategory>;

// The texts of one language, by key.
using Phrases = std::map<std::string, std::string, std::less<>>;

// Reads lines of the form `key = text // remark`, in which \n stands for a line break. Other lines are passed over,
// and of two with one key the later holds.
Phrases ParsePhrases(std::string_view file);

}  // namespace quorbit
