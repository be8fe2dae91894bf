#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/text/phrases.h"

namespace quorbit {

// The phrases of one language, still as the text of their file.
struct LanguageSource {
  std::string language;  // Its name in English: "German".
  std::string text;
  bool rightToLeft = false;
};

// Gives the game's texts in the current language, which is remembered from run to run. A source is parsed when a
// phrase is first wanted from it, and its phrases are dropped when another language is chosen. What the current
// language lacks comes in English, whose packaged source is there from the start.
class Localization {
 public:
  static constexpr std::string_view kDefaultLanguage = "English";
  static constexpr std::string_view kPackagedFile = "GameLanguages/English.txt";
  static constexpr std::string_view kLanguagePreference = "Localization.CurrentLanguage";

  Localization();

  // Takes the place of an earlier source of that language.
  void AddSource(LanguageSource source);

  const std::string& CurrentLanguage() const { return current; }
  // The language need not have a source.
  void SetLanguage(std::string language);
  bool IsRightToLeft() const;
  // A tag such as "ja" where the current language decides how letters look, and otherwise "en".
  std::string_view TypesettingTag() const { return typesettingTag; }

  // The phrase, or else the fallback, with the tokens filled in.
  std::string Translate(std::string_view key, std::string_view fallback = {});
  // Whether the phrase would come from a source that runs from right to left.
  bool IsRightToLeft(std::string_view key) { return IsRightToLeft() && Find(current, key); }

  // From now on "{name}" in a phrase stands for the value.
  void SetToken(std::string name, std::string value);

  // The language, one of the sources in use or a token has changed.
  Event<> changed;

 private:
  struct Entry {
    LanguageSource source;
    std::optional<Phrases> phrases;
  };

  const std::string* Find(std::string_view language, std::string_view key);
  std::string FillTokens(std::string_view phrase) const;

  std::string current;
  std::string_view typesettingTag;
  std::map<std::string, Entry, std::less<>> sources;
  std::map<std::string, std::string, std::less<>> tokens;
};

}  // namespace quorbit
