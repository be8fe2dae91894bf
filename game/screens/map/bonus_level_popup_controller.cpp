/*
 * Runs the popup that sells a bonus level for keys, brain points or rewarded videos, and then
 * starts it. Open() loads the level's preview in a frame task before the popup appears; Close()
 * calls that task off or gives the preview back. The controller changes the model, and the view's
 * subscriptions redraw texts, icons and buttons from it. A purchase ends in popupState PLAY, the
 * one state from which OpenBonusLevel() starts the level. When the player is short of keys or
 * brain points, the popup is scaled to nothing, not closed, while the shop or the wheel is up.
 */
#include "game/screens/map/bonus_level_popup_controller.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.h"
#include "engine/motion/transition.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// The languages whose titles keep the older layout.
constexpr std::array<std::string_view, 6> kOldTitleLanguages = {"Arabic", "Hindu",     "Japanese",
                                                                "Korean", "Taiwanese", "Hebrew"};
// Both the check for a loaded video and the call that shows it pass this name, so the check speaks
// for the video that is shown.
constexpr std::string_view kRewardedFrom = "GamePlayHintPopUp";
constexpr std::string_view kRewardedTag = "SpecialLevelUnlockRW";
constexpr std::string_view kClickedFrom = "Map";
// Compared with the player's LevelIndex: at exactly this value, a player short of keys may be sent
// to the wheel and not to the shop.
constexpr int kTutorialLevel = 5;

// The unlock layouts.
enum UnlockVersion {
  // The numbers are those of specLevelUnlockVersion in the configuration, so they must not be
  // renumbered. 0 is also the layout used without a configuration. Its single button shows and
  // takes keys.
  kSingleKeyOrBrainPoints = 0,
  kKeyAndVideo = 1,
  kKeyAndBrainPoints = 2,
  kSingleVideo = 3,
  kSingleBrainPoints = 4,
  kBrainPointsAndVideo = 5,
  kPlayOnly = 6,
};

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool OwnsTicket() { return Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0; }

const AppConfig* Config() { return Init::IsCreated() ? Init::Instance()->Config.Get() : nullptr; }

int Version() { return Config() ? Config()->specLevelUnlockVersion : 0; }

std::string Translated(std::string_view key, std::string_view fallback) {
  return The<Localization>().Translate(std::string(key), std::string(fallback));
}

// "UNLOCK" and "unlock" both read "Unlock".
std::string Capitalised(std::string text) {
  // The characters pass as unsigned char because tolower is undefined for negative values, which
  // the bytes of UTF-8 letters outside ASCII can be as plain char.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// The home screen's own wheel: not one that comes between levels.
LuckyWheelView* HomeWheel() {
  for (LuckyWheelView* wheel : The<World>().FindAll<LuckyWheelView>()) {
    if (!wheel->IsPassPopup) return wheel;
  }
  return nullptr;
}

void SendWithSnapShot(std::string_view event) {
  if (GameManager::IsCreated()) SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot());
}

}  // namespace

// --- The view ---

void BonusLevelPopupView::Describe(Type<BonusLevelPopupView>& type) {
  type.Base<OrteliaGames::BasaltoCore::AnimatedView<BonusLevelPopupModel>>()
      .Field("levelText", &BonusLevelPopupView::levelText)
      .Field("playText", &BonusLevelPopupView::playText)
      .Field("playButton", &BonusLevelPopupView::playButton)
      .Field("keyIcon", &BonusLevelPopupView::keyIcon)
      .Field("bpIcon", &BonusLevelPopupView::bpIcon)
      .Field("rvIcon", &BonusLevelPopupView::rvIcon)
      .Field("unlockContainer", &BonusLevelPopupView::unlockContainer)
      .Field("unlockText", &BonusLevelPopupView::unlockText)
      .Field("keyContainer", &BonusLevelPopupView::keyContainer)
      .Field("bpContainer", &BonusLevelPopupView::bpContainer)
      .Field("rvContainer", &BonusLevelPopupView::rvContainer)
      .Field("keyText", &BonusLevelPopupView::keyText)
      .Field("bpText", &BonusLevelPopupView::bpText)
      .Field("rvText", &BonusLevelPopupView::rvText)
      .Field("singleButtonContainer", &BonusLevelPopupView::singleButtonContainer)
      .Field("singleButtonText", &BonusLevelPopupView::singleButtonText)
      .Field("singleButtonIcon", &BonusLevelPopupView::singleButtonIcon)
      .Field("keyAnimation", &BonusLevelPopupView::keyAnimation)
      .Field("keySprite", &BonusLevelPopupView::keySprite)
      .Field("bpSprite", &BonusLevelPopupView::bpSprite)
      .Field("rvSprite", &BonusLevelPopupView::rvSprite)
      .Field("ticketSprite", &BonusLevelPopupView::ticketSprite)
      .Field("unlockSfx", &BonusLevelPopupView::unlockSfx)
      .Field("playSFX", &BonusLevelPopupView::playSFX)
      .Field("levelTextSharp", &BonusLevelPopupView::levelTextSharp)
      .Field("specialLevelText", &BonusLevelPopupView::specialLevelText)
      .Field("bfLevelText", &BonusLevelPopupView::bfLevelText)
      .Field("oldTitle", &BonusLevelPopupView::oldTitle)
      .Field("newTitle", &BonusLevelPopupView::newTitle)
      .Field("levelPanel", &BonusLevelPopupView::levelPanel);
}

// Chooses which ways to pay are offered. No layout switches unlockContainer on here; ShowState
// does that when the state is UNLOCK. The single-button layouts hide all three payment containers,
// so that only the one button is left to pay with.
void BonusLevelPopupView::OrganizeButtons(int specialLevelVariant) {
  SetShown(unlockContainer, false);
  SetShown(singleButtonContainer, false);
  SetShown(playButton, false);
  const auto videoIcon = [this] {
    // Only puts the ticket on; going back to the video picture is left to CheckTicket.
    if (rvIcon && OwnsTicket()) rvIcon->art = ticketSprite;
  };
  switch (specialLevelVariant) {
    case kSingleKeyOrBrainPoints:
    case kSingleVideo:
    case kSingleBrainPoints:
      SetShown(singleButtonContainer, true);
      SetShown(keyContainer, false);
      SetShown(bpContainer, false);
      SetShown(rvContainer, false);
      break;
    case kKeyAndVideo:
      SetShown(keyContainer, true);
      SetShown(bpContainer, false);
      SetShown(rvContainer, true);
      videoIcon();
      break;
    case kKeyAndBrainPoints:
      SetShown(keyContainer, true);
      SetShown(bpContainer, true);
      SetShown(rvContainer, false);
      break;
    case kBrainPointsAndVideo:
      SetShown(keyContainer, false);
      SetShown(bpContainer, true);
      if (bpContainer && keyContainer) bpContainer->SetLocalPosition(keyContainer->LocalPosition());
      SetShown(rvContainer, true);
      videoIcon();
      break;
    case kPlayOnly:
      SetShown(unlockContainer, false);
      // Nothing has to be paid in this layout, so the model goes straight to PLAY and
      // OpenBonusLevel() will accept the tap.
      Model().popupState.Set(BonusLevelPopupState::PLAY);
      SetShown(playButton, true);
      break;
    default: break;
  }
}

void BonusLevelPopupView::CheckTicket() {
  const AppConfig* config = Config();
  const bool ticket = OwnsTicket();
  // With tickets neither enabled nor owned the icon is left alone. Otherwise it follows the count:
  // with ticketEnabled set, spending the last ticket brings rvSprite back at the next check.
  if (rvIcon && ((config && config->ticketEnabled) || ticket)) rvIcon->art = ticket ? ticketSprite : rvSprite;
}

void BonusLevelPopupView::OnEnable() {
  AnimatedView::OnEnable();
  // The ticket count is polled, so the icon can lag behind it by about a second.
  StartTaskWhileActive(CheckTicketEverySecond());
}

Task BonusLevelPopupView::CheckTicketEverySecond() {
  while (true) {
    CheckTicket();
    co_await Seconds(1);
  }
}

void BonusLevelPopupView::ShowTitle() {
  const std::string language = The<Localization>().CurrentLanguage();
  // Matched against the game's own language names, hence "Hindu"; any other name gets the new
  // title.
  const bool old = std::ranges::find(kOldTitleLanguages, language) != kOldTitleLanguages.end();
  SetShown(oldTitle, old);
  SetShown(newTitle, !old);
}

void BonusLevelPopupView::ShowState(BonusLevelPopupState state) {
  switch (state) {
    case BonusLevelPopupState::NONE: LogInfo("BonusLevelPopupState None"); return;
    case BonusLevelPopupState::UNLOCK:
      LogInfo("BonusLevelPopupState Unlock");
      SetShown(unlockContainer, true);
      SetShown(playButton, false);
      if (unlockText) unlockText->SetText(Capitalised(Translated(UNLOCK, "Unlock")));
      return;
    case BonusLevelPopupState::PLAY:
      LogInfo("BonusLevelPopupState Play");
      SetShown(unlockContainer, false);
      SetShown(singleButtonContainer, false);
      SetShown(playButton, true);
      if (playText) playText->SetText(Translated(PLAY, "PLAY"));
      return;
  }
  throw Error("the bonus-level popup has no state {0}", static_cast<int>(state));
}

// Four fields of the model are watched. A subscription added here needs its match in Unbind(), or
// it outlives the binding.
void BonusLevelPopupView::Bind() {
  BonusLevelPopupModel& model = Model();
  model.levelNumber.Subscribe(this, [this](bool, int number) {
    ShowTitle();
    if (!levelText) return LogInfo("levelText is empty");
    levelText->SetText(std::to_string(number));
    if (specialLevelText) specialLevelText->SetText(Translated("SpecialLevel", "SPECIAL LEVEL"));
  });
  model.unlockingRequiredKey.Subscribe(this, [this](bool, int keys) {
    if (!keyText) return LogInfo("keyText is empty");
    requiredKeyCount = keys;
    // The price in brain points follows from the price in keys: 2 keys show as 2 *
    // kBrainPointsPerKey, the same product that OpenBonusLevelWithItem() charges.
    const std::string points = std::to_string(keys * BonusLevelPopupController::kBrainPointsPerKey);
    keyText->SetText(std::to_string(keys));
    if (bpText) bpText->SetText(points);
    const int version = Version();
    // Only the layouts that pay in keys or brain points fill the single button here; for
    // kSingleVideo the watched-count subscription does it.
    if (version == kSingleBrainPoints) {
      if (singleButtonText) singleButtonText->SetText(points);
      if (singleButtonIcon) singleButtonIcon->art = bpSprite;
    } else if (version == kSingleKeyOrBrainPoints) {
      if (singleButtonText) singleButtonText->SetText(std::to_string(keys));
      if (singleButtonIcon) singleButtonIcon->art = keySprite;
    }
  });
  model.popupState.Subscribe(this, [this](bool, BonusLevelPopupState state) { ShowState(state); });
  model.rewardedWatchedCount.Subscribe(this, [this](bool, int watched) {
    const bool ticket = OwnsTicket();
    if (rvIcon && ticket) rvIcon->art = ticketSprite;
    if (!rvText) return LogInfo("rvText is empty");
    // The videos that the level needs, as its rewarded entry says; half the key price, which stood here, says
    // nothing of them (a level of one key read 0/0 and needed two).
    const int level = Model().levelNumber;
    const BonusLevelManager& bonus = BonusLevelManager::Instance();
    const std::vector<BonusLevelRWData>* rewarded =
        bonus.config ? &bonus.config->bonusLevelRW.bonusLevelRwData : nullptr;
    // Levels count from 1 and entries from 0, so level 3 reads entry 2. With a rewardedNumb of 2
    // and one video watched the text is "1/2"; a level without an entry has 0. levelNumber is read
    // at this moment, so it has to be set before the watched count.
    const int required =
        rewarded && level >= 1 && level - 1 < std::ssize(*rewarded) ? (*rewarded)[level - 1].rewardedNumb : 0;
    const std::string text = Format("{0}/{1}", watched, required);
    rvText->SetText(text);
    if (Version() == kSingleVideo) {
      if (singleButtonText) singleButtonText->SetText(text);
      if (singleButtonIcon) singleButtonIcon->art = ticket ? ticketSprite : rvSprite;
    }
  });
}

void BonusLevelPopupView::Unbind() {
  BonusLevelPopupModel& model = Model();
  model.levelNumber.UnsubscribeAll(this);
  model.unlockingRequiredKey.UnsubscribeAll(this);
  model.popupState.UnsubscribeAll(this);
  model.rewardedWatchedCount.UnsubscribeAll(this);
}

// --- The controller ---

void BonusLevelPopupController::Describe(Type<BonusLevelPopupController>& type) {
  type.Base<GamePopupController<BonusLevelPopupView, BonusLevelPopupModel>>()
      .Handler("OpenBonusLevelWithItem", &BonusLevelPopupController::OpenBonusLevelWithItem)
      .Handler("OpenBonusLevel", &BonusLevelPopupController::OpenBonusLevel)
      .Handler("Close", &BonusLevelPopupController::Close);
}

int BonusLevelPopupController::UnlockVersion() const { return Version(); }

void BonusLevelPopupController::AddHandlers() {
  HandleAction("PlayAction", [this] { OpenBonusLevel(); });
  HandleAction("CloseAction", [this] { Close(); });
}

void BonusLevelPopupController::OnBackButtonClicked(const std::string& uiName) {
  // The press comes with a screen's name; one meant for another screen must not close this popup.
  if (uiName == ScreenName()) Close();
}

void BonusLevelPopupController::Open() {
  EnterScreen();
  // Cleared here, or the mark left by the last Close() would end the new task at its first check.
  openCancelled = false;
  // One on its way already shows what the model now holds.
  if (opening.IsRunning()) return;
  opening = OrteliaGames::Toolery::FrameTasks::Start(OpenTask());
}

Task BonusLevelPopupController::OpenTask() {
  const Handle<BonusLevelPopupController> self = this;
  // The gate is taken before the first wait, so it already holds while the preview loads;
  // CloseTask() gives it back.
  SetPopupGate(true);
  co_await NextFrame();
  // The popup may have been destroyed or closed during the frame, and one that is already active
  // needs no second opening.
  if (!self || openCancelled || Owner().IsActive()) co_return;
  ResetController();
  const std::string panel = Model().bonusLevelData.Value().prefabName + "_P";
  const Future<Handle<SceneObject>> loaded = The<AssetCatalog>().Instantiate(panel);
  co_await loaded.Done();
  // Closed while its preview was on the way: the preview goes back.
  if (!self || openCancelled) {
    if (loaded.Succeeded() && loaded.Get()) The<AssetCatalog>().ReleaseInstance(loaded.Get());
    co_return;
  }
  BonusLevelPopupView& view = View();
  if (loaded.Succeeded() && loaded.Get()) {
    tempLevelPanel = loaded.Get();
    if (view.levelPanel) tempLevelPanel->SetParent(view.levelPanel.Get(), Keep::LocalPlacement);
    tempLevelPanel->SetLocalPosition({0, 0});
    tempLevelPanel->scale = Vec2{1};
    tempLevelPanel->SetActive(true);
  } else {
    // Without its preview the level can still be unlocked and played; a popup that never came would hold the gate.
    LogError("The preview {0} could not be loaded: {1}", panel, loaded.ErrorText());
  }
  view.OrganizeButtons(UnlockVersion());
  Owner().SetActive(true);
  Owner().scale = Vec2{1};
  PopupBase::Open();
  Vibration::Vibrate(VibrationTypes::ImpactMedium);
}

void BonusLevelPopupController::Close() {
  // A popup that is neither open nor on its way holds nothing: the gate may be another's.
  if (!Owner().IsActive() && !opening.IsRunning()) return;
  // Seen by an OpenTask() that is still waiting; it then stops and returns a preview that arrives
  // late.
  openCancelled = true;
  // Otherwise the watch could bring back a popup that has been closed.
  wheelWatch.Stop();
  // Drops the page subscription and restores the scale, so that a later page turn does not act on
  // a closed popup.
  if (waitingHidden) ShowAgain();
  // A panel that the catalog does not take back is destroyed, so that it does not stay in the
  // scene.
  if (tempLevelPanel && !The<AssetCatalog>().ReleaseInstance(tempLevelPanel)) tempLevelPanel->Destroy();
  tempLevelPanel = nullptr;
  LeaveScreen();
  OrteliaGames::Toolery::FrameTasks::Start(CloseTask());
}

Task BonusLevelPopupController::CloseTask() {
  const Handle<BonusLevelPopupController> self = this;
  co_await NextFrame();
  if (!self) co_return;
  PopupBase::Close();
  Owner().SetActive(false);
  // Given up last, when the popup is inactive, so the gate holds through the frame of closing.
  SetPopupGate(false);
}

// The caller must have compared the balance with the price; nothing here does. The level's record
// is changed in place through the reference, and SetUser() then hands the profile back to the
// manager.
void BonusLevelPopupController::Spend(std::string_view item, int price) {
  BonusLevelPopupModel& model = Model();
  if (Handle<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(View().unlockSfx);
  // From here on OpenBonusLevelWithItem() refuses keys and brain points, so a further tap cannot
  // pay again.
  model.popupState.Set(BonusLevelPopupState::PLAY);
  BonusLevelManager& bonus = BonusLevelManager::Instance();
  bonus.GetUserLevelFromLevelData(model.bonusLevelData).isLocked = false;
  Duskel::RemoveItem(std::string(item), price);
  ProfileManager::Instance()->SetUser(ProfileManager::Instance()->User());
  bonus.UpdateBonusLevelButtonUI(model.levelNumber);
}

void BonusLevelPopupController::OpenBonusLevelWithItem(const std::string& requested) {
  BonusLevelPopupModel& model = Model();
  if (model.popupState.Value() == BonusLevelPopupState::NONE) return;
  std::string type = requested;
  // The single button does not say what it sells; the layout decides. In a layout without a single
  // button the request is dropped.
  if (type == kSingleButton) {
    const int version = UnlockVersion();
    if (version == kSingleBrainPoints) {
      type = kBrainPoints;
    } else if (version == kSingleVideo) {
      type = kRewarded;
    } else if (version == kSingleKeyOrBrainPoints) {
      type = kKey;
    } else {
      return;
    }
  }
  // Only what is locked is bought; a second tap while the popup shows Play would take the price again.
  if (type != kRewarded && model.popupState.Value() != BonusLevelPopupState::UNLOCK) return;
  if (type == kBrainPoints) {
    const int price = model.unlockingRequiredKey * kBrainPointsPerKey;
    // A balance equal to the price is enough. A shorter one buys nothing: the player goes to the
    // shop and has to tap again after coming back.
    if (Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint) < price) {
      HideUntilTheMap();
      GameManager::Instance()->ShowShopPopupFromMainMenu(1);
      return;
    }
    Spend(DuskelItemIds::Brainpoint, price);
  } else if (type == kKey) {
    const int price = model.unlockingRequiredKey;
    if (Duskel::GetOwnedQuantity(DuskelItemIds::Key) < price) {
      const Handle<BonusLevelConfig>& config = BonusLevelManager::Instance().config;
      const bool mapButton = config && config->BonusLevelMapButtonActive;
      HideUntilTheMap();
      if (ProfileManager::Instance()->User().LevelIndex == kTutorialLevel && !mapButton) {
        // A new player has no keys yet: the wheel gives one.
        LuckyWheelView::tutorialActive() = true;
        if (LuckyWheelView* wheel = HomeWheel()) {
          wheel->OpenTutorialLuckyWheel();
          // The home screen's wheel lies over the map page: the player is taken to it.
          if (!wheel->IsShown()) wheel->OpenUI();
        }
        // An earlier watch is stopped first, so that at most one waits for the wheel.
        wheelWatch.Stop();
        wheelWatch = StartTask(WaitForTheWheel());
      } else {
        GameManager::Instance()->ShowShopPopupFromMainMenu(1);
      }
      return;
    }
    if (Handle<SceneObject> animation = View().keyAnimation) {
      animation->SetActive(true);
      Transition::PlayAll(*animation);
    }
    Spend(DuskelItemIds::Key, price);
  } else if (type == kRewarded) {
    WatchRewarded();
  }
}

// Scaling to 0 keeps the object active, so Close() still treats the popup as open and OpenTask()
// will not open it a second time. PopupClose() waits for the map page to show it again.
void BonusLevelPopupController::HideUntilTheMap() {
  waitingHidden = true;
  Owner().scale = Vec2{0};
  // Being hidden twice in a row must not subscribe twice.
  if (!PageChanged().IsSubscribed(this, &BonusLevelPopupController::PopupClose)) {
    PageChanged().Subscribe(this, &BonusLevelPopupController::PopupClose);
  }
}

void BonusLevelPopupController::ShowAgain() {
  waitingHidden = false;
  Owner().scale = Vec2{1};
  PageChanged().Unsubscribe(this, &BonusLevelPopupController::PopupClose);
}

void BonusLevelPopupController::PopupClose(int pageNumb) {
  // While the wheel's tutorial runs, reaching the map page is not enough, as the wheel lies over
  // it; WaitForTheWheel() takes care of that case.
  if (pageNumb == FixedScrollRect::kHomePage && !LuckyWheelView::tutorialActive()) ShowAgain();
}

// The wheel lies over the map page, so leaving it turns no page: the popup comes back when the wheel is put away.
Task BonusLevelPopupController::WaitForTheWheel() {
  co_await Until([] { return !LuckyWheelView::tutorialActive(); });
  const Handle<ScrollController> pager = ScrollController::Instance();
  // On another page nothing happens yet: the page subscription is still in place and shows the
  // popup when the map is reached.
  if (waitingHidden && pager && pager->PageIndex() == FixedScrollRect::kHomePage) PopupClose(pager->PageIndex());
}

void BonusLevelPopupController::WatchRewarded() {
  // With a ticket, neither a connection nor a loaded ad is asked for. Without one both are needed,
  // and the tap is otherwise ignored.
  if (!OwnsTicket() &&
      (!GameManager::IsInternetConnection() || !GameManager::IsRewardedLoaded(std::string(kRewardedFrom)))) {
    return;
  }
  // The video can outlast the popup, so the callback holds a handle and tests it before it touches
  // the model.
  const Handle<BonusLevelPopupController> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self] {
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedComplete);
        SendToAdjust("rw_bonuslevelpanel");
        if (!self) return;
        BonusLevelPopupModel& model = self->Model();
        const int watched = model.rewardedWatchedCount + 1;
        model.rewardedWatchedCount.Set(watched);
        const int level = model.levelNumber;
        BonusLevelManager& bonus = BonusLevelManager::Instance();
        int required = 0;
        if (bonus.config && level >= 1) {
          std::vector<BonusLevelRWData>& rewarded = bonus.config->bonusLevelRW.bonusLevelRwData;
          if (level - 1 < std::ssize(rewarded)) {
            required = rewarded[level - 1].rewardedNumb;
            // The entry is rebuilt with its index from 0, the new count and the same requirement:
            // for level 3 after the first of two videos, (2, 1, 2).
            rewarded[level - 1] = BonusLevelRWData(level - 1, watched, required);
          }
        }
        // The lasting count is the player's record: the configuration's starts again at every launch.
        bonus.GetUserLevelFromLevelData(model.bonusLevelData).watchCount = watched;
        ProfileManager::Instance()->SetUser(ProfileManager::Instance()->User());
        // The division is of whole numbers: with 2 required, 1 / 2 is 0 and 2 / 2 is 1, so the
        // second video unlocks. The test for 0 comes first to avoid dividing by it, and a level
        // without an entry is not unlocked by videos.
        if (required > 0 && watched / required >= 1) self->UnlockLevelWithRewarded(level - 1);
        // Raised after each finished video, also when the level stays locked, since the count has
        // changed.
        bonus.ButtonUINeedsUpdate.Raise();
      },
      [] {
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedFailed);
        LogInfo("Ads not finished, no reward");
      },
      std::string(kRewardedTag));
}

// Takes the index from 0, as the records do, while the button update counts levels from 1: index 2
// is level 3.
void BonusLevelPopupController::UnlockLevelWithRewarded(int levelNumb) {
  std::vector<BonusLevel>& records = ProfileManager::Instance()->User().BonusLevels;
  if (levelNumb >= 0 && levelNumb < std::ssize(records)) {
    records[levelNumb].isLocked = false;
    ProfileManager::Instance()->SetUser(ProfileManager::Instance()->User());
  }
  BonusLevelManager::Instance().UpdateBonusLevelButtonUI(levelNumb + 1);
  Model().popupState.Set(BonusLevelPopupState::PLAY);
}

void BonusLevelPopupController::OpenBonusLevel() {
  BonusLevelPopupModel& model = Model();
  switch (model.popupState.Value()) {
    case BonusLevelPopupState::NONE: return;
    case BonusLevelPopupState::UNLOCK: LogInfo("OpenBonusLevel : BonusLevelPopupState UNLOCK"); return;
    case BonusLevelPopupState::PLAY: {
      // Copied before Close(), so the level and the event no longer depend on the model.
      const BonusLevelData level = model.bonusLevelData;
      Close();
      Vibration::Vibrate(VibrationTypes::ImpactLight);
      if (Handle<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(View().playSFX);
      // The level opens in this same call, while the popup goes inactive a frame later, in
      // CloseTask().
      BonusLevelManager::Instance().OpenLevel(level);
      SendToFirebase("ev_spec_level_show",
                     EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(level.levelNo)},
                                     {std::string(AppConstants::FIRParamSpQcode), level.prefabName},
                                     {std::string(AppConstants::FIRParamSpClickFrom), std::string(kClickedFrom)}});
      return;
    }
  }
  throw Error("the bonus-level popup has no state {0}", static_cast<int>(model.popupState.Value()));
}

}  // namespace quorbit
