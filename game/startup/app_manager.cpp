/*
 * Prepares the game's local files at start-up and then refreshes them from remote values. The
 * set-up makes folders, copies packaged files and opens the working and backup question pools,
 * which later steps share through static accessors. The data steps are coroutines that catch their
 * own errors around the work and then yield a frame, so a failed refresh leaves the earlier data
 * in use. The language step runs in a fixed order: copy the files, register those found on disk,
 * then choose among the registered names. Leaving the application writes the pool and the
 * preferences.
 */
#include "game/startup/app_manager.h"

#include <array>

#include "engine/core/asset_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/text/localization.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/cosmetics/compliment_schedules.h"
#include "game/features/daily/daily_bonus.h"
#include "game/features/promo/cross_promo_levels.h"
#include "game/screens/language/language_controls.h"
#include "game/screens/language/rtl_fix_controls.h"
#include "game/startup/app_constants.h"
#include "game/startup/crash_reports.h"
#include "game/startup/files/file_utilities.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/questions/question_pool_update.h"
#include "game/startup/settings.h"
#include "game/startup/survey/survey_manager.h"
#include "game/startup/system_language.h"
#include "game/startup/utilities/utility_extensions.h"
#include "platform/admost.h"
#include "platform/firebase.h"
#include "sdk/engagement/localization/lingova.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/storage/storix_utils.h"
#include "sdk/services/player/player_data.h"

namespace quorbit {
namespace {

using OrteliaGames::GameUtilities::PlayerDataManager;
using OrteliaGames::StorixModule::Storix;
using OrteliaGames::StorixModule::StorixError;

constexpr std::string_view kStoreExtension = ".storix";
// The same constant names the store's file and the key inside it, and the backup uses that key
// too, so ReadPool works on either store.
constexpr std::string_view kPoolKey = AppConstants::LocalFileQuestionPool;
constexpr std::string_view kLocalizationDone = "C_MakeLocalizationSetUp";
constexpr std::string_view kChosenLanguage = "SelectedLanguageByUser";
// Stands for "no language chosen" in both preferences; ChooseLanguage compares against it before
// it trusts a stored name.
constexpr std::string_view kDefault = "Default";

// The game's language files, copied from the package at every launch.
constexpr std::array<std::string_view, 20> kLanguageFiles = {
    "Arabic.txt",   "Dutch.txt",   "English.txt",   "French.txt",     "German.txt",
    "Greek.txt",    "Hebrew.txt",  "Hindu.txt",     "Indonesian.txt", "Italian.txt",
    "Japanese.txt", "Korean.txt",  "Malay.txt",     "Polski.txt",     "PortugueseBrazil.txt",
    "Russian.txt",  "Spanish.txt", "Taiwanese.txt", "Turkish.txt",    "Vietnamese.txt"};

// Adds the extension that the packaged and the written copies share: a name "Pool" becomes
// "Pool.storix".
std::string StoreFile(std::string_view name) { return std::string(name).append(kStoreExtension); }

std::string LanguageFile(std::string_view name) {
  return std::string(AppConstants::FolderLanguages).append("/").append(name);
}

// Text made of white space counts as blank too, which keeps such a remote value away from the JSON
// parser.
bool IsBlank(const std::string& text) { return Trim(text).empty(); }

// A store that is not open reads as a default pool instead of failing, so callers must check
// whether Questions is set and whether it is empty.
QuestionPool ReadPool(const AppManager::StorixPtr& store) {
  return store ? store->Get<QuestionPool>(std::string(kPoolKey), {}) : QuestionPool{};
}

// The store must be open, as it is used without a check. The explicit save covers stores that do
// not save by themselves.
void WritePool(const AppManager::StorixPtr& store, const QuestionPool& pool) {
  store->Set(std::string(kPoolKey), pool);
  if (!store->autoSave) store->Save();
}

}  // namespace

void GiftRow::Describe(Type<GiftRow>& type) {
  type.Field("Level", &GiftRow::Level).Field("GiftIndex", &GiftRow::GiftIndex);
}

void Gift::Describe(Type<Gift>& type) { type.Field("Amount", &Gift::Amount).Field("GiftType", &Gift::GiftType); }

void MapGifts::Describe(Type<MapGifts>& type) { type.Field("Rows", &MapGifts::Rows).Field("Gifts", &MapGifts::Gifts); }

void AppManager::Describe(Type<AppManager>& type) { type.Field("isAuthStateChange", &AppManager::isAuthStateChange); }

// --- The first-run set-up ---

void AppManager::Initialize() {
  try {
    // These names are compared letter for letter with Language.Name and with the current language,
    // so a different spelling in the language list would be treated as left-to-right.
    RTLLangugages = {"Arabic", "Hebrew", "Urdu"};
    for (const std::string_view folder :
         {AppConstants::FolderLanguages, AppConstants::FolderMedia, AppConstants::FolderCrossPromo}) {
      // The folders come first because the language files copied below are written into one of
      // them.
      FileUtilities::Mkdir(folder);
    }
    if (!Settings::InitialConfigFileCopyDone()) ConfigFileCopy();
    if (!Settings::InitialLanguagesFileCopyDone()) LanguagesFileCopy();
    // Copy errors caught inside the two calls above do not hold this flag back; their own flags
    // decide whether the copies are tried again.
    Settings::SetInitialSetUpDone(true);

    const auto onError = [](StorixError error) { UtilityExtensions::Print(nullptr, Format("Error: {0}", error)); };
    // Opened after the copies, so that on a first run the stores find the packaged files in place.
    QuestionsStorix() = Storix::PersistentPath(std::string(AppConstants::LocalFileQuestionPool), onError, true);
    QuestionsStorixBackUp() =
        Storix::PersistentPath(std::string(AppConstants::LocalFileQuestionPoolBackup), onError, true);
    QuestionsStorix()->Save();
    QuestionsStorixBackUp()->Save();
  } catch (const std::exception& error) {
    // The boot goes on: the stores that did not open are built again from remote settings, or stay empty.
    LogError("The first-run set-up stopped: {0}", error.what());
  }
}

// Copies the stores and the English file as one unit: an exception skips the remaining copies in
// the block and leaves the flag unset.
void AppManager::ConfigFileCopy() {
  bool copied = true;
  try {
    FileUtilities::CopyFromPackageAssetsAsBinary(StoreFile(AppConstants::LocalFileConfigs),
                                                 StoreFile(AppConstants::LocalFileConfigs));
    FileUtilities::CopyFromPackageAssetsAsBinary(StoreFile(AppConstants::LocalFileQuestionPool),
                                                 StoreFile(AppConstants::LocalFileQuestionPool));
    // The backup starts as a second copy of the packaged pool, under its own file name.
    FileUtilities::CopyFromPackageAssetsAsBinary(StoreFile(AppConstants::LocalFileQuestionPool),
                                                 StoreFile(AppConstants::LocalFileQuestionPoolBackup));
    FileUtilities::CopyFromPackageAssetsAsBinary(StoreFile(AppConstants::LocalFileLanguages),
                                                 StoreFile(AppConstants::LocalFileLanguages));
    FileUtilities::ReadAndWriteFile2(LanguageFile("English.txt"));
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, error.what());
    copied = false;
  }
  // The phone's language is an extra. With "French" it tries French.txt, and a failure here is
  // logged without clearing the copied flag, since the phone may use a language the game has no
  // file for.
  const std::string system = SystemLanguage();
  if (system != "English") {
    try {
      FileUtilities::ReadAndWriteFile2(LanguageFile(system + ".txt"));
    } catch (const std::exception& error) {
      UtilityExtensions::Print(this, error.what());
    }
  }
  // A copy that failed is tried again at the next launch, rather than leave the game without its files for good.
  if (copied) Settings::SetInitialConfigFileCopyDone(true);
}

// Initialize calls this until its flag is set, while the language step calls it without looking at
// the flag, so the files are also refreshed on later launches.
void AppManager::LanguagesFileCopy() {
  try {
    bool copied = true;
    for (const std::string_view name : kLanguageFiles) {
      const std::string file = LanguageFile(name);
      const std::string from = The<AssetFolder>().Path(file).string();
      // The copy stands before "&& copied" on purpose: with the operands swapped, one failure
      // would short-circuit the rest. As written, if the third file fails, the other seventeen are
      // still tried and the flag is not set in this run.
      copied = !FileUtilities::CopyFileFromPackageAssetsAndroid(from, file, false).empty() && copied;
    }
    if (copied) Settings::SetInitialLanguagesFileCopyDone(true);
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, error.what());
  }
}

// --- Remote values ---

std::vector<std::string> AppManager::GetKeysByPrefix(const std::string& prefix) {
  return The<IFirebaseRemoteConfig>().GetKeysByPrefix(prefix);
}

std::string AppManager::GetStringRemoteConfigValue(const std::string& key) {
  return The<IFirebaseRemoteConfig>().GetValue(key).StringValue;
}

bool AppManager::GetBoolRemoteConfigValue(const std::string& key) {
  return The<IFirebaseRemoteConfig>().GetValue(key).BooleanValue();
}

// The number is read as an integer and returned as decimal text, so a fallback of 0 reaches the
// caller as "0", not as an empty string.
std::string AppManager::GetStringAdmostRemoteConfigValue(const std::string& key, std::int64_t defaultValue) {
  return std::to_string(The<IAdmostSdk>().GetLong(key, defaultValue));
}

// --- The data steps ---

Task AppManager::C_UpdateQuestionPool() {
  try {
    // A reference to the shared pointer, not a copy: RestoredQuestionPool may put a new store
    // there, and the later writes through this name must reach that one.
    const StorixPtr& store = QuestionsStorix();
    if (!store) throw Error("the question pool is not open");
    QuestionPool pool = ReadPool(store);
    // Unset and empty differ here. Unset Questions are first looked for in the remote keys that
    // begin with "Level"; Questions that are set but empty go straight to the restore below.
    if (!pool.Questions) {
      pool = {.DailyQuestions = std::vector<DailyQuestion>{}, .Questions = std::vector<Question>{}};
      std::vector<std::pair<std::string, std::string>> remote;
      for (const std::string& key : GetKeysByPrefix("Level")) remote.emplace_back(key, GetStringRemoteConfigValue(key));
      std::vector<Question> questions = QuestionsFromFirebase(remote);
      // An empty remote result is not written, so it cannot replace what the store holds.
      if (!questions.empty()) {
        pool.Questions = std::move(questions);
        WritePool(store, pool);
      }
    }
    // A pool that could not be read, with no remote one to take its place, comes back from its backup, or else as
    // it was packaged: without one, no level could be played.
    if (pool.Questions->empty()) {
      pool = RestoredQuestionPool();
      if (pool.Questions && !pool.Questions->empty()) WritePool(QuestionsStorix(), pool);
    }
    // Without a loaded configuration the level count passed on is 0.
    const int count = Init::Instance()->Config ? Init::Instance()->Config->totalLevelCount : 0;
    const auto admost = [](const std::string& key) { return GetStringAdmostRemoteConfigValue(key, 0); };
    std::vector<Question> questions = QuestionsFromAdmost(*pool.Questions, count, admost);
    // The pool is replaced only when the merge gives questions; an empty result keeps the stored
    // pool as it is.
    if (!questions.empty()) {
      pool.Questions = std::move(questions);
      WritePool(store, pool);
      LogInfo("STORIX PATH:  {0}", OrteliaGames::StorixModule::StorixUtils::GetPersistentPath(store->id).string());
    }
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, error.what());
    ReportCaught("C_UpdateQuestionPool", error);
  }
  // Placed after the try block, so success and failure both give up a frame before the boot's next
  // step.
  co_await NextFrame();
}

// Tries the backup first and accepts it only if it has questions. In that case the working store
// is left alone here, and the caller writes the pool into it.
QuestionPool AppManager::RestoredQuestionPool() {
  QuestionPool pool = ReadPool(QuestionsStorixBackUp());
  if (pool.Questions && !pool.Questions->empty()) {
    LogWarning("The question pool was restored from its backup");
    return pool;
  }
  FileUtilities::CopyFromPackageAssetsAsBinary(StoreFile(AppConstants::LocalFileQuestionPool),
                                               StoreFile(AppConstants::LocalFileQuestionPool));
  // The store is opened again because the file beneath it has just been replaced; the object
  // opened earlier would still hold the old contents.
  QuestionsStorix() = Storix::PersistentPath(std::string(AppConstants::LocalFileQuestionPool), {}, true);
  LogWarning("The question pool was restored as it was packaged");
  return ReadPool(QuestionsStorix());
}

Task AppManager::C_FixLocalProfile() {
  try {
    // Reads the pool from the store, so it sees what the pool step has written. If the store is
    // not open, the profile is checked against a default pool.
    ProfileManager::Instance()->FixLocalProfile(ReadPool(QuestionsStorix()));
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, std::string("Ex1: ") + error.what());
    ReportCaught("C_FixLocalProfile", error);
  }
  co_await NextFrame();
}

// With map gifts disabled, neither the file nor the cached table changes, and GetMapGifts can
// still serve a table saved earlier.
Task AppManager::C_LoadMapGifts() {
  try {
    if (Init::Instance()->Config && Init::Instance()->Config->MapGiftsEnabled) {
      const std::string text = GetStringRemoteConfigValue(std::string(AppConstants::FirebaseRemoteConfigMapGifts));
      // Blank remote text counts as an empty table and overwrites the saved one, whereas text that
      // fails to parse throws before the file or the cache is touched.
      MapGifts gifts = IsBlank(text) ? MapGifts{} : FromJson<MapGifts>(text);
      FileUtilities::SerializeObjectToFile(ToJson(gifts), AppConstants::LocalFileMapGifts);
      // Cached after the file is written, so an exception while saving leaves the cache as it was.
      mapGifts = std::move(gifts);
    }
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, std::string("C_LoadMapGifts() ") + error.what());
  }
  co_await NextFrame();
}

// A missing or blank file gives an empty table, which is cached as well, so the file is not read
// again. The reference points into this object, and a later run of the map-gift step changes the
// contents behind it.
const MapGifts& AppManager::GetMapGifts() {
  if (!mapGifts) {
    const std::optional<std::string> text = FileUtilities::DeserializeObjectFromFile(AppConstants::LocalFileMapGifts);
    mapGifts = text && !IsBlank(*text) ? FromJson<MapGifts>(*text) : MapGifts{};
  }
  return *mapGifts;
}

// The coroutine keeps its own copy of the function, but the step name is just a view, so callers
// must pass text that outlives the task, such as a string literal.
Task AppManager::C_UpdateConfig(std::string_view step, std::function<void()> update) {
  try {
    update();
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, error.what());
    ReportCaught(step, error);
  }
  co_await NextFrame();
}

// Not a coroutine itself: it hands back the task of C_UpdateConfig, which does the catching and
// the frame wait. The similar steps below work the same way.
Task AppManager::C_UpdateBonusLevels() {
  return C_UpdateConfig("C_UpdateBonusLevels", [] { BonusLevelManager::Instance().UpdateLatestConfig(); });
}

Task AppManager::C_ComplimentCrosPromo() {
  return C_UpdateConfig("C_ComplimentCrosPromo", [] { CrossPromoLevelManager::Instance().UpdateLatestConfig(); });
}

Task AppManager::C_SurveyConfig() {
  return C_UpdateConfig("C_SurveyConfig", [] { SurveyManager::Instance().UpdateLatestConfig(); });
}

Task AppManager::C_ComplimentCosmetic() {
  return C_UpdateConfig("C_ComplimentCosmetic", [] { ComplimentCosmeticManager::Instance().UpdateLatestConfig(); });
}

Task AppManager::C_ComplimentKeyRewarded() {
  return C_UpdateConfig("C_ComplimentKeyRewarded", [] { KeyRewardedManager::Instance().UpdateLatestConfig(); });
}

Task AppManager::C_MaxTester() {
  try {
    MaxTestManager& testers = MaxTestManager::Instance();
    // The result of the update decides what follows, which is why this step does not go through
    // C_UpdateConfig: IDFAControl runs only when the list has entries.
    if (!testers.UpdateLatestConfig().empty()) {
      testers.IDFAControl();
    } else {
      LogInfo("Can not fetch tester list");
    }
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, error.what());
    ReportCaught("C_MaxTester", error);
  }
  co_await NextFrame();
}

// --- Languages ---

Task AppManager::C_LanguageOperations() {
  if (!isAuthStateChange) co_await NextFrame();
  // Must come before registration, which walks Config->Translate. Blank JSON leaves the collection
  // already there in place.
  if (Config && !IsBlank(Config->LanguagesJson))
    Config->Translate = FromJson<LanguageCollection>(Config->LanguagesJson);
  // Started without being awaited; the half second below gives the copy time to finish, because
  // registration passes over files that are not on disk.
  StartTask(C_CheckAndDownloadLanguages());
  co_await Seconds(0.5);
  co_await C_MakeLocalizationSetUp();
  // Comes after the language has been chosen, so the settings screen, if it exists, shows the new
  // one.
  if (SettingsManager::IsCreated()) SettingsManager::Instance()->SetCurrentLanguageText();
}

Task AppManager::C_CheckAndDownloadLanguages() {
  LanguagesFileCopy();
  co_await Seconds(0.05);
}

// With no language list nothing is registered or chosen, and the first-choice flag stays unset for
// a later launch.
Task AppManager::C_MakeLocalizationSetUp() {
  if (Config && !Config->Translate.Languages.empty()) {
    // Registration has to come first: SetLanguage accepts only names found in localizations and
    // would otherwise fall back to the default.
    RegisterLanguages();
    ChooseLanguage();
  }
  co_await NextFrame();
}

void AppManager::RegisterLanguages() {
  for (const Language& language : Config->Translate.Languages) {
    // The try block sits inside the loop, so one bad file costs its own language and the rest are
    // still registered.
    try {
      // The path may come from a remote list; the data folder refuses any that leads out of it.
      if (!FileUtilities::IsFileExist(language.StoragePath, false)) continue;
      // Keeps a repeated run, or a name listed twice, from adding a second source for the same
      // language.
      if (localizations.contains(language.Name)) continue;
      const bool rightToLeft =
          std::find(RTLLangugages.begin(), RTLLangugages.end(), language.Name) != RTLLangugages.end();
      The<Localization>().AddSource(
          {language.Name, FileUtilities::LoadFileContent(language.StoragePath, false).value_or(""), rightToLeft});
      // Recorded after the source is added, so a language whose loading threw can be tried again.
      localizations.insert(language.Name);
    } catch (const std::exception& error) {
      UtilityExtensions::Print(this, std::string("Ex2: ") + error.what());
      ReportCaught("C_MakeLocalizationSetUp", error);
    }
  }
}

// Tells the first choice from later ones by a flag in the player data. On a first run with nothing
// saved and a French phone, it asks for French. On later runs the player's own choice wins, so
// "German" stays German, and without a choice the phone's language is read afresh.
void AppManager::ChooseLanguage() {
  try {
    Preferences& preferences = The<Preferences>();
    const std::string saved = preferences.GetString(Localization::kLanguagePreference, std::string(kDefault));
    const std::string chosen = preferences.GetString(kChosenLanguage, std::string(kDefault));
    const std::string system = SystemLanguage();
    if (PlayerDataManager::Get<bool>(std::string(kLocalizationDone), false)) {
      SetLanguage(chosen == kDefault ? system : chosen);
    } else {
      if (saved == kDefault) {
        SetLanguage(system);
      } else {
        // A saved name is applied only if the list still has it; otherwise the current language is
        // left untouched.
        for (const Language& language : Config->Translate.Languages) {
          if (language.Name != saved) continue;
          SetLanguage(saved);
          break;
        }
      }
      // Set last, so an exception while applying the language makes the next launch go through the
      // first choice again.
      PlayerDataManager::Set(std::string(kLocalizationDone), true);
    }
  } catch (const std::exception& error) {
    UtilityExtensions::Print(this, std::string("Ex1: ") + error.what());
    ReportCaught("C_MakeLocalizationSetUp", error);
  }
}

// Languages must be registered before this is called, because a name missing from localizations is
// replaced by the default: "Swedish" without a source ends up as English.
void AppManager::SetLanguage(const std::string& name) {
  // A phone language that the game does not speak starts it in English.
  const std::string language = localizations.contains(name) ? name : std::string(Localization::kDefaultLanguage);
  The<Localization>().SetLanguage(language);
  // A language without a code changes the game's texts but leaves the SDK's language as it was.
  if (const auto code = LanguageControls::GetLanguageCode(language)) {
    OrteliaGames::Localization::Lingova::Instance()->ChangeLanguageByCode(*code);
  }
}

// The value is used only for right-to-left languages. In the other case the component, if the text
// has one, is switched off so that a text shown earlier in Arabic is not still handled as
// right-to-left.
void AppManager::CheckAndFixRTL(Text& text, const std::string& value) {
  const std::string& current = The<Localization>().CurrentLanguage();
  if (std::find(RTLLangugages.begin(), RTLLangugages.end(), current) != RTLLangugages.end()) {
    UtilityExtensions::FixRTLText(text, value);
  } else if (auto* fixer = text.Owner().Find<RTLFixControls>()) {
    fixer->SetEnabled(false);
  }
}

// --- Focus and pause ---

void AppManager::OnApplicationFocus(bool focused) {
  // Raised on losing focus, not on gaining it; whatever listens to the global save event does its
  // saving then.
  if (!focused) OrteliaGames::Toolery::GlobalEventsManager::Save().Raise();
}

void AppManager::OnApplicationPause(bool paused) {
  // A set-up that failed before opening the pool has nothing to write.
  if (paused && QuestionsStorix()) QuestionsStorix()->Save();
  // The daily bonus's timer, where one exists, looks at the clock again.
  if (DailyRewards::IsCreated() && DailyRewards::Instance()) {
    // The time is refreshed before the rewards are checked, so the check works with the current
    // clock after a long pause.
    DailyRewards::Instance()->RefreshTime();
    DailyRewards::Instance()->CheckRewards();
  }
  // Runs on pausing and on resuming alike, unlike the pool, which is saved only on pausing.
  The<Preferences>().Save();
}

}  // namespace quorbit
