/*
 * Keeps the sources of the languages and looks phrases up in them. Translate asks Find for the
 * current language, then for English, and hands whichever text it gets to FillTokens. Find parses
 * a source on first use and keeps the result in its entry until AddSource replaces the source or
 * SetLanguage leaves the language.
 */
#include "engine/text/localization.h"

#include "engine/core/asset_folder.h"
#include "engine/core/preferences.h"

namespace quorbit {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTypesettingTags[] = {
    {"Chinese", "zh-cn"},   {"Hungarian", "hu"}, {"Japanese", "ja"}, {"Korean", "ko"},     {"Polish", "pl"},
    {"Taiwanese", "zh-tw"}, {"Turkish", "tr"},   {"Urdu", "ur"},     {"Vietnamese", "vi"},
};

// The tags are literals, so the view that typesettingTag keeps of one never dangles.
std::string_view TagOf(std::string_view language) {
  for (const auto& [name, tag] : kTypesettingTags) {
    if (name == language) return tag;
  }
  return "en";
}

}  // namespace

// typesettingTag is worked out from current, which therefore has to stay declared before it.
Localization::Localization()
    : current(The<Preferences>().GetString(kLanguagePreference, std::string(kDefaultLanguage))),
      typesettingTag(TagOf(current)) {
  AddSource({std::string(kDefaultLanguage), The<AssetFolder>().Read(kPackagedFile)});
}

void Localization::AddSource(LanguageSource source) {
  // The name is copied first, since it is still needed after source has been moved from.
  const std::string language = source.language;
  sources[language] = {std::move(source), std::nullopt};
  if (language == current || language == kDefaultLanguage) changed.Raise();
}

void Localization::SetLanguage(std::string language) {
  The<Preferences>().SetString(kLanguagePreference, language);
  if (language == current) return;
  // Only the parsed phrases go. The text stays, so that Find can parse it again.
  if (const auto left = sources.find(current); left != sources.end()) left->second.phrases.reset();
  current = std::move(language);
  typesettingTag = TagOf(current);
  changed.Raise();
}

bool Localization::IsRightToLeft() const {
  const auto entry = sources.find(current);
  return entry != sources.end() && entry->second.source.rightToLeft;
}

std::string Localization::Translate(std::string_view key, std::string_view fallback) {
  // A phrase that is present but empty counts as found, so neither English nor the fallback
  // replaces it.
  const std::string* phrase = Find(current, key);
  if (!phrase) phrase = Find(kDefaultLanguage, key);
  return FillTokens(phrase ? *phrase : fallback);
}

void Localization::SetToken(std::string name, std::string value) {
  tokens[std::move(name)] = std::move(value);
  changed.Raise();
}

const std::string* Localization::Find(std::string_view language, std::string_view key) {
  const auto entry = sources.find(language);
  if (entry == sources.end()) return nullptr;
  auto& [source, phrases] = entry->second;
  if (!phrases) phrases = ParsePhrases(source.text);
  const auto phrase = phrases->find(key);
  return phrase == phrases->end() ? nullptr : &phrase->second;
}

// With name set to Ann, "Hi {name}!" gives "Hi ", then "Ann", and the remaining "!" is appended
// after the loop. An unknown token stays as written, braces included. Values are not searched for
// further tokens.
std::string Localization::FillTokens(std::string_view phrase) const {
  std::string filled;
  for (std::size_t close; (close = phrase.find('}')) != phrase.npos; phrase.remove_prefix(close + 1)) {
    const std::size_t open = phrase.rfind('{', close);
    const auto token = open == phrase.npos ? tokens.end() : tokens.find(phrase.substr(open + 1, close - open - 1));
    filled += phrase.substr(0, token == tokens.end() ? close + 1 : open);
    if (token != tokens.end()) filled += token->second;
  }
  return filled.append(phrase);
}

}  // namespace quorbit
