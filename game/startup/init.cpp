/*
 * Drives the boot scene until the game scene loads. OnStart launches Start, which after a second
 * enters InitializeGame's chain, where later services start in the ready callbacks of earlier
 * ones. The chain ends in PrepareGame, which runs two tasks side by side: one loads the user and
 * store data and marks each step done, the other waits for those marks, the update check and a
 * minimum time. Apart from the boot, the class keeps the first login date and the age and gender
 * answer in Preferences, and uses that date to hold back ad revenue events.
 */
#include "game/startup/init.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/scenes.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/boot/check_for_update.h"
#include "game/startup/date_binary.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/utilities/utility_extensions.h"
#include "platform/max_sdk.h"
#include "sdk/ads/halvane.h"
#include "sdk/ads/halvane_utility.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/engagement/promotion/vantrel.h"
#include "sdk/engagement/rating/wexley.h"
#include "sdk/framework/managers/timeout_manager.h"
#include "sdk/framework/telemetry/sentrel.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/consent/data_usage_consent_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "sdk/services/privacy/privacy_policy.h"
#include "sdk/services/remote/orbisk.h"
#include "sdk/services/remote/primora.h"

namespace quorbit {
namespace {

namespace og = OrteliaGames;
using og::Toolery::InitializationResult;
using og::Toolery::OGUtility;
using og::Toolery::TimeoutManager;

// This key and the next live in Preferences, while the first-open flag below goes through
// PlayerDataManager. Renaming one makes existing players look new to the code that reads it.
constexpr std::string_view kSessionCount = "LatestSessionCount";
constexpr std::string_view kFemaleAndOlderThan25 = "FemaleAndOlderThan25";
constexpr std::string_view kFirstOpenEventSent = "SendCustomFirstOpenEvent";
constexpr std::string_view kNewUserEvent = "new_user";
// The boot scene stays up at least this long, so that the splash is seen and the bar has moved.
constexpr double kMinimumBootSeconds = 3.5;
// The module chain waits this long for each of the two groups of vendor services.
constexpr float kFirstContextSeconds = 7;
constexpr float kSecondContextSeconds = 5;
constexpr int kHighEcpmDollars = 10;

}  // namespace

void Init::Describe(Type<Init>& type) {
  type.Field("isFemale", &Init::isFemale)
      .Field("isOlderThan25", &Init::isOlderThan25)
      .Handler("SetAgeAndGender", &Init::SetAgeAndGender);
}

quorbit::RemoteConfigAdmost& Init::RemoteConfigAdmost() {
  // The resources keep one asset a path, so the first load is the cache.
  return *Handle(OGUtility::LoadConfig<quorbit::RemoteConfigAdmost>());
}

quorbit::RemoteConfigFirebase& Init::RemoteConfigFirebase() {
  return *Handle(OGUtility::LoadConfig<quorbit::RemoteConfigFirebase>());
}

// Wraps a step of the chain for WhenReady. The handle is tested when the callback fires, so the
// chain simply stops if this object has gone by then. The initialization result is dropped, so a
// step runs whatever the service reported. Since the step receives Init as an argument, the nested
// lambdas need no captures.
template <class Callback>
auto Init::WhileAlive(Callback callback) {
  return [self = Handle<Init>(this), callback](InitializationResult) {
    if (self) callback(*self);
  };
}

void Init::OnStart() { StartTask(Start()); }

Task Init::Start() {
  og::SentrelModule::Sentrel::Instance().Initialize();
  AppManager::Instance()->Initialize();
  // Taken before the pause below, so that second already counts towards the minimum boot time.
  gameStartTime = static_cast<float>(The<Clock>().Time());
  FirstOpenDateSet();
  co_await RealSeconds(1);
  isFemaleAndOlderThan25 = The<Preferences>().GetString(kFemaleAndOlderThan25, "false") == "true";
  InitializeGame();
}

// Nesting sets the order: whatever a step needs must be initialized in an enclosing step. A
// service that is initialized without a WhenReady, such as Primora or Wexley, does not hold up the
// chain.
void Init::InitializeGame() {
  using og::GameUtilities::PlayerDataManager;
  og::SentrelModule::Sentrel::Instance().WhenReady(WhileAlive([](Init& self) {
    ProfileDataStore::Instance()->Initialize();
    PlayerDataManager::Instance().Initialize();
    PlayerDataManager::Instance().WhenReady(self.WhileAlive([](Init& self) {
      Preferences& preferences = The<Preferences>();
      // The first session counts as 1; a stored 4 becomes 5 and is written back at once, so a boot
      // that breaks off later still counts.
      self.latestSessionCount = preferences.HasKey(kSessionCount) ? preferences.GetInt(kSessionCount) + 1 : 1;
      preferences.SetInt(kSessionCount, self.latestSessionCount);
      LogInfo("Latest Session Number: {0}", self.latestSessionCount);

      // Duskel is handed the profile store, which the enclosing step has initialized.
      og::DuskelModule::Duskel::Instance().Initialize(*ProfileDataStore::Instance());
      self.Config = OGUtility::LoadConfig<AppConfig>();
      // The configs that were found are registered here, ahead of Orbisk's own Initialize further
      // down the chain.
      if (self.Config) og::OrbiskModule::Orbisk::RegisterConfig(self.Config);
      if (Handle<TutorialConfig> tutorial = OGUtility::LoadConfig<TutorialConfig>()) {
        og::OrbiskModule::Orbisk::RegisterConfig(tutorial);
      }
      AppManager::Instance()->Config = OGUtility::LoadConfig<GameLanguageConfig>();
      if (AppManager::Instance()->Config) og::OrbiskModule::Orbisk::RegisterConfig(AppManager::Instance()->Config);
      self.OnInitializeComplete(!The<AssetCatalog>().Keys().empty());

      og::PrivacyPolicyPopup::PrivacyPolicy::Instance().Initialize();
      og::PrivacyPolicyPopup::PrivacyPolicy::Instance().WhenReady(self.WhileAlive([](Init& self) {
        og::DataUsageConsent::DataUsageConsentManager::Instance().Initialize();
        og::DataUsageConsent::DataUsageConsentManager::Instance().WhenReady(self.WhileAlive([](Init& self) {
          og::PrimoraModule::Primora::Instance().Initialize();
          og::OrbiskModule::Orbisk::Instance().Initialize();
          og::OrbiskModule::Orbisk::Instance().WhenReady(self.WhileAlive([](Init& self) {
            TimeoutManager::Instance()->CreateContext(TimeoutManager::InitializationContext, kFirstContextSeconds);
            og::WexleyModule::Wexley::Instance().Initialize();
            og::KestruneModule::Kestrune::Instance().Initialize();
            og::KestruneModule::Kestrune::Instance().WhenReady(self.WhileAlive([](Init& self) {
              // The same context is created anew for the second group, so Vantrel and Halvane get
              // their own 5 seconds rather than what is left of the first 7.
              TimeoutManager::Instance()->CreateContext(TimeoutManager::InitializationContext, kSecondContextSeconds);
              og::VantrelModule::Vantrel::Instance().Initialize();
              og::HalvaneModule::Halvane::Instance().Initialize();
              og::HalvaneModule::Halvane::Instance().WhenReady(self.WhileAlive([](Init& self) {
                The<IMaxSdk>().SetCreativeDebuggerEnabled(true);
                og::HalvaneModule::Halvane::Banner().Load();
                // Vantrel was started together with Halvane but is waited for last, so PrepareGame
                // runs only after both have called back.
                og::VantrelModule::Vantrel::Instance().WhenReady(
                    self.WhileAlive([](Init& self) { self.PrepareGame(); }));
              }));
            }));
          }));
        }));
      }));
    }));
  }));
}

void Init::OnInitializeComplete(bool succeeded) {
  if (succeeded) LogInfo("The asset catalog is ready");
}

void Init::PrepareGame() {
  AudioManager::Instance()->Initialize();
  // C_EnterGameWhenReady waits until the update check counts as done. Without a prompt nothing
  // here would run that check, so it is marked as done by hand; otherwise the boot scene would
  // never end.
  if (const Handle<CheckForUpdate> prompt = CheckUpdateManager::Instance().checkForUpdate) {
    prompt->StartTask(prompt->C_CheckForUpdate());
  } else {
    LogError("The boot scene has no update prompt, so the update check is passed over");
    CheckForUpdate::MarkChecked();
  }
  SendCustomFirstOpenEvent();
  // Both flags are cleared before the tasks start, because one task skips steps already marked and
  // the other waits on the same marks.
  gamestepInitialized = {false, false};
  StartTask(C_InitializeGameSteps());
  StartTask(C_EnterGameWhenReady());
}

// Sends the new-user event at most once per stored player data. It reads and writes through
// PlayerDataManager, so it must run after that is ready, as it does at the end of the chain. The
// flag is set even when no Firebase service is there, and `firstOpen` stays false in later
// sessions.
void Init::SendCustomFirstOpenEvent() {
  using og::GameUtilities::PlayerDataManager;
  if (PlayerDataManager::Get<bool>(std::string(kFirstOpenEventSent), false)) return;
  firstOpen = true;
  if (auto* firebase = og::KestruneModule::Kestrune::Service<og::KestruneModule::IFirebaseAnalyticsService>()) {
    firebase->SendCustom(std::string(kNewUserEvent));
  }
  PlayerDataManager::Set(std::string(kFirstOpenEventSent), true);
}

Task Init::C_InitializeGameSteps() {
  if (!Step(InitializeState::UserData)) StartTask(C_InitializeUserData());
  // Store data starts only after the user data is in, since its steps include work on the local
  // profile.
  co_await Until([this] { return Step(InitializeState::UserData); });
  if (!Step(InitializeState::GameStoreData)) StartTask(C_InitializeStoreData());
}

Task Init::C_InitializeUserData() {
  ProfileManager& profiles = *ProfileManager::Instance();
  profiles.Initialize();
  co_await profiles.C_LoadUserProfile();
  // Set after the awaited load, so the flag means finished rather than started.
  Step(InitializeState::UserData) = true;
}

Task Init::C_InitializeStoreData() {
  AppManager& app = *AppManager::Instance();
  using StepTask = Task (AppManager::*)();
  // An error that escapes a step ends that step alone.
  constexpr StepTask kSteps[] = {&AppManager::C_UpdateQuestionPool,    &AppManager::C_FixLocalProfile,
                                 &AppManager::C_LoadMapGifts,          &AppManager::C_UpdateBonusLevels,
                                 &AppManager::C_ComplimentCrosPromo,   &AppManager::C_LanguageOperations,
                                 &AppManager::C_SurveyConfig,          &AppManager::C_ComplimentCosmetic,
                                 &AppManager::C_ComplimentKeyRewarded, &AppManager::C_MaxTester};
  // The steps run one after another in the order of the table, each awaited before the next
  // begins, so a new step's place in the table decides what has run before it.
  for (const StepTask step : kSteps) {
    try {
      co_await (app.*step)();
    } catch (const std::exception& error) {
      UtilityExtensions::Print(this, error.what());
    }
  }
  // Sits after the loop, outside the try, so a step that failed with a standard exception does not
  // keep the player out of the game.
  Step(InitializeState::GameStoreData) = true;
  co_await NextFrame();
}

Task Init::C_EnterGameWhenReady() {
  const auto mayEnter = [this] {
    // If the update check is done 2 seconds after the start, this waits about 1.5 more; if it
    // takes 6, the minimum time adds nothing.
    return CheckForUpdate::GetIsCheckedForUpdated() && The<Clock>().Time() - gameStartTime > kMinimumBootSeconds;
  };
  co_await Until(mayEnter);
  const auto dataReady = [this] { return Step(InitializeState::UserData) && Step(InitializeState::GameStoreData); };
  co_await Until(dataReady);
  // Set before the load is requested, so code that runs during the scene change already sees it.
  initializationDone = true;
  The<Scenes>().Load(GameScene);
}

// --- The first login ---

void Init::FirstOpenDateSet() { SetFirstLoginDateTime(The<Clock>().Now()); }

void Init::SetFirstLoginDateTime(DateTime localTime) {
  Preferences& preferences = The<Preferences>();
  // The first date wins: every boot calls this, and only the one that finds no key writes. The
  // date is stored as the decimal text of a 64-bit number, which FirstLoginDateTime parses back.
  if (preferences.HasKey(PlayerPrefFirstLoginTime)) return;
  preferences.SetString(PlayerPrefFirstLoginTime, std::to_string(ToBinary(localTime, DateKind::Local)));
}

DateTime Init::FirstLoginDateTime() {
  Preferences& preferences = The<Preferences>();
  if (preferences.HasKey(PlayerPrefFirstLoginTime)) {
    if (const auto binary = Parse<std::int64_t>(preferences.GetString(PlayerPrefFirstLoginTime))) {
      return FromBinary(*binary);
    }
  }
  // Without a stored date, the current time is recorded as well as returned, so later calls count
  // from the same moment.
  const DateTime now = The<Clock>().Now();
  SetFirstLoginDateTime(now);
  return now;
}

// --- Age, gender and revenue ---

void Init::SetAgeAndGender() {
  // Both answers must be yes. The stored text follows the current answers and is read again at the
  // next Start, while the member is only ever raised here.
  const bool both = isFemale && isOlderThan25;
  The<Preferences>().SetString(kFemaleAndOlderThan25, both ? "true" : "false");
  if (both) isFemaleAndOlderThan25 = true;
}

void Init::FetchAdmostMediationService() {
  using og::HalvaneModule::Halvane;
  for (auto* front : std::initializer_list<og::HalvaneModule::IAd*>{&Halvane::Banner(), &Halvane::Interstitial(),
                                                                    &Halvane::RewardedVideo()}) {
    // Subscribes under `this` as the key, which OnDisable uses to unsubscribe. The callback holds
    // a bare pointer to this object, so a front added to this list must be added there too.
    front->RevenueDataObtained.Subscribe(
        this, [this](og::HalvaneModule::AdDTO::Ptr ad, og::HalvaneModule::AdRevenueDTO::Ptr revenue) {
          // Either pointer may be null, and both are dereferenced for the call.
          if (ad && revenue) OnEcpmEventSent(*ad, *revenue);
        });
  }
}

void Init::OnDisable() {
  using og::HalvaneModule::Halvane;
  Halvane::Banner().RevenueDataObtained.UnsubscribeAll(this);
  Halvane::Interstitial().RevenueDataObtained.UnsubscribeAll(this);
  Halvane::RewardedVideo().RevenueDataObtained.UnsubscribeAll(this);
}

void Init::OnEcpmEventSent(const og::HalvaneModule::AdDTO& /*ad*/, const og::HalvaneModule::AdRevenueDTO& revenue) {
  // Holds the events back for two full days after the first login: at 47 hours the difference is
  // about 1.96 days and nothing is sent, at 48 hours it is 2.0 and both calls go ahead with the
  // same threshold.
  if ((og::Toolery::DateTimeUtility::Now() - FirstLoginDateTime()).TotalDays() < 2.0) return;
  og::HalvaneModule::HalvaneUtility::CheckAndSendEcpmAdjustEvent(revenue, kHighEcpmDollars,
                                                                 "twoDaysRetentionCPMGreaterThan10");
  og::HalvaneModule::HalvaneUtility::CheckAndSendEcpmFirebaseEvent(
      revenue, kHighEcpmDollars, std::string(AppConstants::FIR2DaysRetentionCPMGreaterThan10));
}

}  // namespace quorbit
