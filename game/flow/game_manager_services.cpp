// The game manager's services for other features, and its part in the ads.

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/asset_catalog.h"
#include "engine/ui/track.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/daily/daily_bonus.h"
#include "game/features/daily/daily_reward_config.h"
#include "game/flow/game_manager.h"
#include "game/flow/popup_manager.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/shop/shop_panel_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/crash_reports.h"
#include "game/startup/init.h"
#include "game/startup/utilities/utility_extensions.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::HalvaneModule::Halvane;

// How often a rewarded video that is both loading and showing is asked to load again.
constexpr int kReloadEvery = 3;
// Counted in real seconds, between the earned reward and the hint being added.
constexpr double kSideButtonGrantDelay = 0.2;
constexpr std::string_view kSideButton = "SideButton";

// Misses while a rewarded video was loading and showing, over the whole run.
struct RewardedMisses {
  int count = 0;
};

}  // namespace

// A check with a side effect: on failure it has already shown the warning and vibrated, so a
// caller just returns.
bool GameManager::IsInternetConnection() {
  if (UtilityExtensions::IsHaveInternetConnection()) return true;
  PopupManager::Instance()->ShowGeneralPopup(PopupManager::Instance()->warningAssetRef,
                                             std::string(AppConstants::NetworkNotAvailableWarning));
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  return false;
}

// True means that an ad can be offered, not that a rewarded video is loaded: a loaded interstitial
// also counts when the configuration lets it stand in. Each miss is reported to Firebase with the
// place it came from, and on failure the popup has already been shown.
bool GameManager::IsRewardedLoaded(const std::string& from) {
  auto& rewarded = Halvane::RewardedVideo();
  if (rewarded.IsLoaded()) return true;
  SendToFirebase(AppConstants::FIRRewardedNotLoaded, Instance()->GetProfileSnapShotForRvFailed(from));
  int& misses = The<RewardedMisses>().count;
  if (rewarded.IsLoading() && rewarded.IsShowing()) {
    // While a video is both loading and showing, misses 1 and 2 pass without a request and miss 3
    // asks for a load, then 6, 9 and so on. In any other state each miss asks at once and leaves
    // the count alone.
    if (++misses % kReloadEvery == 0) {
      LogInfo("Trying to reload Rewarded: {0}%3", misses);
      rewarded.Load();
    }
  } else {
    LogInfo("Trying to reload Rewarded: {0}", misses);
    rewarded.Load();
  }
  const Handle<AppConfig>& config = Init::Instance()->Config;
  if (config && config->interForRvEnabled && Halvane::Interstitial().IsLoaded()) return true;
  LogInfo("Neither Rewarded Nor Interstitial is loaded at: {0}", The<Clock>().UtcNow().ToText());
  PopupManager::Instance()->ShowNotAvailablePopup(std::string(PopupManager::NotAvailableKey));
  return false;
}

void GameManager::AddUserItem(std::string_view item, int amount) {
  Duskel::AddItem(item, amount);
  UpdateUserProfile();
  UpdateUIText();
}

void GameManager::VibrateLight() { Vibration::Vibrate(VibrationTypes::ImpactLight); }

void GameManager::ExitNoVuzedPoint() { PopupManager::Instance()->ExitNoVuzedPointPopup(); }

// The shop page comes up scrolled to what was short: 1 the keys, 0 the brain points.
void GameManager::ShowShopPopupFromMainMenu(int state) {
  constexpr float kKeysPosition = 0.365f;
  constexpr float kBrainPointsPosition = 0.79f;
  const SceneObject* bar =
      shopPanelControls && shopPanelControls->scrollBar ? shopPanelControls->scrollBar.Get() : nullptr;
  // A missing panel, bar or ScrollBar just skips the positioning, and so does a state other than 0
  // or 1. The shop page opens in either case.
  if (ScrollBar* scroll = bar ? bar->Find<ScrollBar>() : nullptr) {
    if (state == 1) scroll->SetValue(kKeysPosition);
    if (state == 0) scroll->SetValue(kBrainPointsPosition);
  }
  ScrollController::Instance()->ScrollToPage(std::string(UINames::Shop));
}

void GameManager::ShowInterstitial(const std::string& tag) { AdManager::Instance()->ShowInterstitial(tag); }

// Brings the banner in line with the current state. It acts only on a difference between what is
// shown and what should be, so repeated calls do no extra work.
void GameManager::BannerControl() {
  AdManager& ads = *AdManager::Instance();
  if (m_state == GameState::DailyReward || _isPopupActive || isSettingsActive) {
    if (ads.IsBannerShowing()) ads.HideBanner();
  } else if (!ads.IsBannerShowing() && Halvane::Banner().Enabled()) {
    ads.ShowBanner();
  }
}

void GameManager::WatchHintRewardedAdsBySideButton() {
  // The connection is tested first, so an offline player gets just the network warning and no
  // rewarded miss is counted. Each check shows its own popup when it fails.
  if (!IsInternetConnection() || !IsRewardedLoaded(std::string(kSideButton))) return;
  HintRewardButtonStopEvent().Raise();
  const Handle<GameManager> self = this;
  // The "show" event is sent along with the outcome, not when the video starts. The handle is
  // tested because the ad may end after the manager is gone.
  const auto succeeded = [self] {
    if (!self) return;
    SendToFirebase(AppConstants::FIRRewardedShow, self->GetProfileSnapShot());
    SendToFirebase(AppConstants::FIRRewardedComplete, self->GetProfileSnapShot());
    // Tested a second time inside, since the manager can also go away during the delay.
    self->AfterRealSeconds(kSideButtonGrantDelay, [self] {
      if (self) self->AddUserHint(AppConstants::REWARDED_ADS_HINT_SIDE_BUTTONS);
    });
  };
  const auto failed = [self] {
    if (!self) return;
    SendToFirebase(AppConstants::FIRRewardedShow, self->GetProfileSnapShot());
    SendToFirebase(AppConstants::FIRRewardedFailed, self->GetProfileSnapShot());
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(kSideButton), succeeded, failed);
}

// Stops the running level flow before it changes the current level, then loads the given question.
void GameManager::SRPlayLevel(int questionNo) {
  levelHandle.Stop();
  try {
    ActiveLevel = {questionNo, questionNo};
    // A number without a question record still gives a question, one that carries nothing but its
    // number.
    currentQuestion = FindQuestion(questionNo).value_or(Question{.No = questionNo});
    User().LevelIndex = questionNo;
    PrepareLevelAsset();
    UpdateUserProfile();
  } catch (const std::exception& error) {
    // The error is reported and swallowed, and GetLevel still runs. Whatever was assigned before
    // the throw stays assigned.
    ReportCaught("SRPlayLevel", error);
  }
  GetLevel();
}

void GameManager::SendThumbEvent(std::string_view event) {
  using OrteliaGames::GameUtilities::PlayerDataManager;
  // The rating belongs to the level before the current index: with LevelIndex 8 the flag is
  // level_007_rate. The flag does not depend on the event, so after one thumb for a level a second
  // one, up or down, is ignored.
  const std::string flag = Format("level_{0:000}_rate", User().LevelIndex - 1);
  if (PlayerDataManager::Get<bool>(flag, false)) return;
  SendToFirebase(event, GetProfileSnapShot());
  PlayerDataManager::Set(flag, true);
}

// --- The daily bonus ---

bool GameManager::IsDailyBonusTurn() {
  // A calendar that has not started yet is neither done nor switched off.
  const DailyRewardManager& calendar = DailyRewardManager::Instance();
  if (!calendar.IsReady()) return false;
  // True when the calendar leaves the turn to the daily bonus: it is switched off, or the player
  // has gone through its kDayCount days.
  return !calendar.IsAvailable() || User().dailyReward.dailyRewardProcess >= DailyRewardConfig::kDayCount;
}

// Shows the daily bonus panel if the timer, once initialized, has a reward to give.
void GameManager::CheckDailyReward() {
  const Handle<DailyRewards> timer = DailyRewards::Instance();
  timer->InitializeTimer();
  if (timer->availableReward == 0) return;
  // Raised before the panel loads, because loading is asynchronous and other code must see a popup
  // as active meanwhile. The failure branch has to lower it again, or whatever waits on the flag
  // would stay blocked.
  SetIsPopupActive(true);
  const Handle<GameManager> self = this;
  The<AssetCatalog>().Instantiate(std::string(kDailyBonusPanel)).Then([self](const auto& panel) {
    if (!self) return;
    if (!panel.Succeeded() || !panel.Get()) {
      LogError("{0} not found", kDailyBonusPanel);
      self->SetIsPopupActive(false);
      return;
    }
    panel.Get()->SetAsLastSibling();
    // Set once the panel exists. BannerControl keeps the banner hidden in this state.
    self->SetState(GameState::DailyReward);
  });
}

}  // namespace quorbit
