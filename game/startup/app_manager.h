#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.h"
#include "game/startup/config/game_language_config.h"
#include "game/startup/questions/question_pool.h"
#include "sdk/framework/modules/singleton.h"
#include "sdk/framework/storage/storix.h"

namespace quorbit {

struct GiftRow {
  static void Describe(Type<GiftRow>& type);

  int Level = 0;
  int GiftIndex = 0;
};

struct Gift {
  static void Describe(Type<Gift>& type);

  int Amount = 0;
  int GiftType = 0;
};

// The gifts along the map, as Firebase serves them under "Map_Gifts".
struct MapGifts {
  static void Describe(Type<MapGifts>& type);

  std::optional<std::vector<GiftRow>> Rows;
  std::optional<std::vector<Gift>> Gifts;
};

// The game's own files and languages. At every launch, before the modules start, it makes the folders, copies the
// packaged files of a first run and opens the two question pools; later it runs five of the ten data steps of the
// boot, registers the language files and chooses the language. It saves when the application is left.
class AppManager : public OrteliaGames::Toolery::SingletonBehaviour<AppManager> {
 public:
  using StorixPtr = OrteliaGames::StorixModule::Storix::Ptr;

  static void Describe(Type<AppManager>& type);

  // The first-run set-up. It ends before it returns.
  void Initialize();

  // Data steps of the boot, each a task of a frame or so.
  Task C_UpdateQuestionPool();
  // The pool from its backup store, or else the packaged one, which then replaces the working store.
  static QuestionPool RestoredQuestionPool();
  Task C_FixLocalProfile();
  Task C_LoadMapGifts();
  Task C_UpdateBonusLevels();
  Task C_ComplimentCrosPromo();
  Task C_LanguageOperations();
  Task C_SurveyConfig();
  Task C_ComplimentCosmetic();
  Task C_ComplimentKeyRewarded();
  Task C_MaxTester();

  // The table cached by the map-gift step, or else read from its file once.
  const MapGifts& GetMapGifts();

  // In a right-to-left language, shows the value through the text's right-to-left component; otherwise switches that
  // component off. The caller has set the text already.
  void CheckAndFixRTL(Text& text, const std::string& value);

  // The game's language, and the SDK screens' with it.
  void SetLanguage(const std::string& name);

  // Remote values read straight from the vendors.
  static std::vector<std::string> GetKeysByPrefix(const std::string& prefix);
  static std::string GetStringRemoteConfigValue(const std::string& key);
  static bool GetBoolRemoteConfigValue(const std::string& key);
  static std::string GetStringAdmostRemoteConfigValue(const std::string& key, std::int64_t defaultValue);

  // The working and the packaged question pools. Null until the set-up has opened them.
  static StorixPtr& QuestionsStorix() { return The<Stores>().questions; }
  static StorixPtr& QuestionsStorixBackUp() { return The<Stores>().backup; }

  std::vector<std::string> RTLLangugages;
  std::set<std::string> localizations;  // The languages whose sources are registered.
  Handle<GameLanguageConfig> Config;
  bool isAuthStateChange = false;  // Lets the language step begin in its first frame.

 protected:
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  // A step that reads a feature's latest configuration: what goes wrong is logged and reported, and the boot goes on.
  Task C_UpdateConfig(std::string_view step, std::function<void()> update);
  struct Stores {
    StorixPtr questions;
    StorixPtr backup;
  };

  void ConfigFileCopy();
  void LanguagesFileCopy();
  Task C_CheckAndDownloadLanguages();
  Task C_MakeLocalizationSetUp();
  void RegisterLanguages();
  void ChooseLanguage();

  std::optional<MapGifts> mapGifts;
};

}  // namespace quorbit
