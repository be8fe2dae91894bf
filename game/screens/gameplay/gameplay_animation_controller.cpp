/*
 * Keeps the gameplay screen's hint button, prices and level label current. OnStart picks the hint
 * button from the configured mode, then two repeating timers take over: one refreshes prices and
 * owned hints, the other makes the hint button glow. A bonus game ignores the mode, leaves the
 * icons alone and glows the old button. The level label is independent of all this and follows the
 * language, through a subscription held while the component is enabled.
 */
#include "game/screens/gameplay/gameplay_animation_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"
#include "sdk/services/inventory/duskel.h"

namespace quorbit {
namespace {

constexpr std::string_view kGlow = "HINT_GLOW";
constexpr double kValuesPeriod = 1;
constexpr double kGlowDelay = 5;
constexpr double kGlowPeriod = 10;
// Languages whose level label takes the other layout.
constexpr std::array<std::string_view, 6> kOtherLayout = {"Arabic", "Hindu",     "Japanese",
                                                          "Korean", "Taiwanese", "Hebrew"};

// These numbers are compared with the config's gamePlayHintButtonType, so renumbering them would
// change what an existing config selects.
enum HintButtonMode { kPay = 0, kRewarded = 1, kRewardedPopup = 2 };

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Glow(const Handle<Animator>& animator) {
  if (animator) animator->SetTrigger(std::string(kGlow));
}

}  // namespace

void GameplayAnimationController::Describe(Type<GameplayAnimationController>& type) {
  type.Field("hintAnimationOld", &GameplayAnimationController::hintAnimationOld)
      .Field("hintAnimationNew", &GameplayAnimationController::hintAnimationNew)
      .Field("hintCostAmount", &GameplayAnimationController::hintCostAmount)
      .Field("skipCostAmount", &GameplayAnimationController::skipCostAmount)
      .Field("hintCountText", &GameplayAnimationController::hintCountText)
      .Field("hintCountIcon", &GameplayAnimationController::hintCountIcon)
      .Field("hintPlayIcon", &GameplayAnimationController::hintPlayIcon)
      .Field("hintFreeLabel", &GameplayAnimationController::hintFreeLabel)
      .Field("oldLevelText", &GameplayAnimationController::oldLevelText)
      .Field("newLevelText", &GameplayAnimationController::newLevelText)
      .Field("hintIconOld", &GameplayAnimationController::hintIconOld)
      .Field("hintIconNew", &GameplayAnimationController::hintIconNew)
      .Field("isBonusGamePlay", &GameplayAnimationController::isBonusGamePlay)
      .Handler("CheckValues", &GameplayAnimationController::CheckValues)
      .Handler("FireHintAnimation", &GameplayAnimationController::FireHintAnimation);
}

int GameplayAnimationController::HintButtonType() {
  // Read afresh on each call; without Init, or before it has a config, the button counts as kPay.
  return Init::IsCreated() && Init::Instance()->Config ? Init::Instance()->Config->gamePlayHintButtonType : kPay;
}

void GameplayAnimationController::OnEnable() {
  // Checked at once as well as on change, because a language switched while the component was
  // disabled raised no call here.
  CheckLanguage();
  The<Localization>().changed.Subscribe(this, &GameplayAnimationController::CheckLanguage);
}

void GameplayAnimationController::OnDisable() {
  The<Localization>().changed.Unsubscribe(this, &GameplayAnimationController::CheckLanguage);
}

void GameplayAnimationController::CheckLanguage() {
  const std::string& language = The<Localization>().CurrentLanguage();
  // The match is exact: "Korean" counts 1 and shows the old label, while a name that is not listed
  // counts 0 and shows the new one.
  const bool other = std::ranges::count(kOtherLayout, language) > 0;
  SetActive(oldLevelText, other);
  SetActive(newLevelText, !other);
}

void GameplayAnimationController::OnStart() {
  CheckLanguage();
  if (isBonusGamePlay) {
    // Both timers go by handler name, so renaming CheckValues or FireHintAnimation means changing
    // these strings and Describe together.
    InvokeRepeating("CheckValues", kValuesPeriod, kValuesPeriod);
    InvokeRepeating("FireHintAnimation", kGlowDelay, kGlowPeriod);
    ShowPrices();
    return;
  }
  // A mode outside the three known values enters neither branch below: the icons stay as the scene
  // has them, but the timers and prices still run.
  const int mode = HintButtonType();
  LogInfo("HINTRVTEST: HintRVType: {0}", mode);
  if (mode == kPay) {
    SetActive(hintIconOld, true);
    SetActive(hintIconNew, false);
  } else if (mode == kRewarded || mode == kRewardedPopup) {
    SetActive(hintIconOld, false);
    SetActive(hintIconNew, true);
    SetActive(hintFreeLabel, mode == kRewardedPopup);
    // Only this mode has a use for the number of owned hints; the popup mode turns both of its
    // icons off and shows the free label instead.
    if (mode == kRewarded) {
      ShowOwnedHints();
    } else {
      SetActive(hintPlayIcon, false);
      SetActive(hintCountIcon, false);
    }
  }
  InvokeRepeating("CheckValues", kValuesPeriod, kValuesPeriod);
  // The first glow comes after 5 s and the next ones at 15 s, 25 s and so on.
  InvokeRepeating("FireHintAnimation", kGlowDelay, kGlowPeriod);
  ShowPrices();
}

void GameplayAnimationController::ShowOwnedHints() {
  const int owned =
      OrteliaGames::DuskelModule::Duskel::GetOwnedQuantity(OrteliaGames::DuskelModule::DuskelItemIds::Hint);
  // Owning 0 shows the play icon, and owning 3 shows the count icon with the text "3", so the two
  // icons do not show together.
  SetActive(hintPlayIcon, owned == 0);
  SetActive(hintCountIcon, owned > 0);
  if (hintCountText && owned > 0) hintCountText->text = std::to_string(owned);
}

void GameplayAnimationController::ShowPrices() {
  if (hintCostAmount) hintCostAmount->text = std::to_string(AppConstants::GameDataShowHintAmount);
  if (skipCostAmount) skipCostAmount->text = std::to_string(AppConstants::GameDataSkipLevelAmount);
}

// Polled once a second, so a hint gained or spent, or a changed price, appears here without its
// source having to notify this screen.
void GameplayAnimationController::CheckValues() {
  if (!isBonusGamePlay && HintButtonType() == kRewarded) ShowOwnedHints();
  ShowPrices();
}

void GameplayAnimationController::FireHintAnimation() {
  // The bonus test comes first because a bonus game keeps the old button even when the config asks
  // for a rewarded one.
  if (isBonusGamePlay || HintButtonType() == kPay) return Glow(hintAnimationOld);
  const int mode = HintButtonType();
  if (mode == kRewarded || mode == kRewardedPopup) Glow(hintAnimationNew);
}

}  // namespace quorbit
