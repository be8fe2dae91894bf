#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text_utilities.h"
#include "engine/crypto/crypto.h"
#include "engine/scene/documents.h"
#include "engine/text/phrases.h"
#include "game/startup/app_constants.h"
#include "game/startup/config/app_config.h"
#include "game/startup/config/game_language_config.h"
#include "game/startup/questions/level_order.h"
#include "game/startup/questions/question_pool.h"
#include "sdk/framework/storage/encryptor.h"
#include "sdk/framework/storage/storix.h"
#include "sdk/framework/storage/storix_utils.h"
#include "tools/pack/steps.h"

namespace quorbit {
namespace {

using OrteliaGames::StorixModule::Encryptor;
using OrteliaGames::StorixModule::Storix;
using OrteliaGames::StorixModule::StorixUtils;

constexpr std::string_view kOrder = "config/LevelOrder";
constexpr std::string_view kAppConfig = "config/AppConfig";
constexpr std::string_view kLanguageConfig = "config/GameLanguageConfig";

// The bytes of a file store that holds these values, as the game's own stores are written.
std::string StoreBytes(const Storix::Dictionary& values) { return Encryptor::Encrypt(StorixUtils::Serialize(values)); }

std::string StoreFile(std::string_view name) { return std::string(name).append(".storix"); }

const Node& Written(std::string_view path) {
  const Node* written = The<Documents>().Find(path);
  if (!written) throw Error("expected content/{0}.yaml", path);
  return *written;
}

// The place of the first line of a language file that gives this key.
SourceLine PhraseLine(std::string_view name, std::string_view text, std::string_view key) {
  SourceLine where{.file = std::make_shared<const std::string>(Format("content/languages/{0}.txt", name))};
  for (const std::string_view line : Split(ReplaceAll(text, "\r", ""), '\n')) {
    ++where.line;
    const std::size_t separator = line.find(" = ");
    if (separator != line.npos && Trim(line.substr(0, separator)) == key) return where;
  }
  return where;
}

// The places a phrase leaves for values, "{0}" and the like, in order of number; one used twice counts once.
std::vector<std::string> Placeholders(std::string_view phrase) {
  std::vector<std::string> places;
  for (std::size_t open = phrase.find('{'); open != phrase.npos; open = phrase.find('{', open + 1)) {
    const std::size_t close = phrase.find('}', open);
    if (close == phrase.npos) break;
    const std::string_view inside = phrase.substr(open + 1, close - open - 1);
    if (!inside.empty() && std::ranges::all_of(inside, [](char c) { return c >= '0' && c <= '9'; }))
      places.emplace_back(phrase.substr(open, close - open + 1));
  }
  std::ranges::sort(places);
  places.erase(std::ranges::unique(places).begin(), places.end());
  return places;
}

// Checks a language's phrases against the English ones: no phrase of its own, the same places for values, and none
// left out.
void CheckTranslation(const std::string& name, const std::string& text, const std::filesystem::path& source,
                      const Phrases& english, const std::map<std::string, std::filesystem::path>& levels) {
  const Phrases phrases = ParsePhrases(text);
  for (const auto& [key, phrase] : phrases) {
    const auto original = english.find(key);
    if (original == english.end())
      throw ContentError(PhraseLine(name, text, key), "\"{0}\" is neither in English.txt nor a level's", key);
    if (Placeholders(phrase) != Placeholders(original->second))
      throw ContentError(PhraseLine(name, text, key), "\"{0}\" should have the places {1} of English", key,
                         Join(Placeholders(original->second), " "));
  }
  // Every text is translated, so that none shows in English, but the levels' of another content folder (a
  // test's, say), which are the business of that folder's own languages.
  std::vector<std::string> missing;
  for (const auto& [key, phrase] : english) {
    const auto level = key.empty() ? levels.end() : levels.find(key.substr(1));
    const bool elsewhere = level != levels.end() &&
                           std::string_view("QHC").find(key.front()) != std::string_view::npos &&
                           level->second.parent_path().parent_path() != source.parent_path().parent_path();
    if (!elsewhere && !phrases.contains(key)) missing.push_back(key);
  }
  if (!missing.empty())
    throw ContentError(
        SourceLine{.file = std::make_shared<const std::string>(Format("content/languages/{0}.txt", name))},
        "{0} texts are not translated: {1}", missing.size(), Join(missing, ", "));
}

// Ships each language's phrases, checks that they are the English ones (a level's texts among them), and gives the
// list the files' hashes.
LanguageCollection PackLanguageFiles(Packer& packer, const Node& config) {
  GameLanguageConfig& languages = *Handle(The<Resources>().LoadConfig<GameLanguageConfig>());
  const auto sources = packer.Sources("languages/", ".txt");
  const Phrases english = ParsePhrases(PackagedEnglish(packer));
  const auto levels = packer.Sources("levels/", ".yaml");
  for (Language& language : languages.Translate.Languages) {
    packer.Attempt([&] {
      if (!sources.contains(language.Name))
        throw ContentError(config.where, "expected content/languages/{0}.txt", language.Name);
      const std::filesystem::path& source = sources.at(language.Name);
      const std::string text = ReadFile(source);
      if (language.Name != "English") CheckTranslation(language.Name, text, source, english, levels);
      if (language.StoragePath != Format("{0}/{1}.txt", AppConstants::FolderLanguages, language.Name))
        throw ContentError(config.where, "{0} should be kept at {1}/{0}.txt", language.Name,
                           AppConstants::FolderLanguages);
      // English is shipped already, as the phrases that every language falls back to.
      if (language.Name != "English") packer.Copy(language.StoragePath, source);
      language.Md5Hash = Md5Hex(text);
    });
  }
  return languages.Translate;
}

}  // namespace

void PackGameStores(Packer& packer) {
  // A content folder without the game, such as a test's, has none of these.
  if (!The<Documents>().Find(kOrder)) return;
  const Node& orderDocument = Written(kOrder);
  const LevelOrder& order = *Handle(The<Resources>().LoadConfig<LevelOrder>());
  std::set<int> seen;
  QuestionPool pool{.DailyQuestions = std::vector<DailyQuestion>{}, .Questions = std::vector<Question>{}};
  for (const int number : order.questions) {
    packer.Attempt([&] {
      if (!seen.insert(number).second) throw ContentError(orderDocument.where, "question {0} comes twice", number);
      if (!The<Resources>().HasTemplate(std::to_string(number)))
        throw ContentError(orderDocument.where, "there is no content/levels/{0}.yaml", number);
    });
    pool.Questions->push_back({.No = number});
  }
  packer.Write(StoreFile(AppConstants::LocalFileQuestionPool),
               StoreBytes({{std::string(AppConstants::LocalFileQuestionPool), Value(pool)}}));

  // The level count is the order's length, whatever the file says.
  Node appConfig = Written(kAppConfig);
  appConfig.Set("totalLevelCount", ToNode(static_cast<int>(order.questions.size())));
  packer.Write(Format("{0}{1}", kAppConfig, Documents::kExtension), EncodeNode(appConfig));
  AppConfig& config = *Handle(The<Resources>().LoadConfig<AppConfig>());
  config.totalLevelCount = static_cast<int>(order.questions.size());
  packer.Write(StoreFile(AppConstants::LocalFileConfigs), StoreBytes({{"AppConfig", Value(ToJson(config))}}));

  Node languageConfig = Written(kLanguageConfig);
  const LanguageCollection languages = PackLanguageFiles(packer, languageConfig);
  languageConfig.Set("Translate", ToNode(languages));
  packer.Write(Format("{0}{1}", kLanguageConfig, Documents::kExtension), EncodeNode(languageConfig));
  packer.Write(StoreFile(AppConstants::LocalFileLanguages),
               StoreBytes({{std::string(AppConstants::LocalFileLanguages), Value(ToJson(languages))}}));
}

}  // namespace quorbit
