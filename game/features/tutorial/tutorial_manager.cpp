/*
 * Leads the player through a one-time tour: open the lucky wheel, spin it, go back to the map,
 * open the first bonus level's popup, unlock it and play. The step field is the shared state: each
 * handler checks it, moves it on and swaps the buttons and messages on show. Delayed calls carry
 * the tour past the spin, and the Watch task looks each frame for what no tap handler reports,
 * such as a wheel or popup the player closed. EndTour closes the tour from either side.
 */
#include "game/features/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/world.h"
#include "engine/text/localized_text.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/map_level_controls.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kBonusMessageKey = "TourBonusMessage";

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
  type.Field("tovanTutorial", &TutorialManager::tovanTutorial)
      .Field("luckyWheel1", &TutorialManager::luckyWheel1)
      .Field("luckyWheel2", &TutorialManager::luckyWheel2)
      .Field("scrollRect", &TutorialManager::scrollRect)
      .Field("luckyWheelBtn", &TutorialManager::luckyWheelBtn)
      .Field("spinBtn", &TutorialManager::spinBtn)
      .Field("homeBtn", &TutorialManager::homeBtn)
      .Field("levelBtn", &TutorialManager::levelBtn)
      .Field("playBtn", &TutorialManager::playBtn)
      .Field("vuzedObj", &TutorialManager::vuzedObj)
      .Field("messageObj", &TutorialManager::messageObj)
      .Field("fixedScroll", &TutorialManager::fixedScroll)
      .Field("luckWeel", &TutorialManager::luckWeel)
      .Field("unlockPointer", &TutorialManager::unlockPointer)
      .Field("shade", &TutorialManager::shade)
      .Handler("PlayTutorial", &TutorialManager::PlayTutorial)
      .Handler("LuckyWheelReady", &TutorialManager::LuckyWheelReady)
      .Handler("ScrollTo", &TutorialManager::ScrollTo)
      .Handler("LuckWheelStart", &TutorialManager::LuckWheelStart)
      .Handler("TutorialLevelPopUp", &TutorialManager::TutorialLevelPopUp)
      .Handler("TutorialLevelOpen", &TutorialManager::TutorialLevelOpen)
      .Handler("ClaimButtonEnabled", &TutorialManager::ClaimButtonEnabled)
      .Handler("ClaimButton", &TutorialManager::ClaimButton);
}

// The home screen is put away while a level is played, and the end of the level looks for its tour from there.
TutorialManager* TutorialManager::Existing() {
  for (TutorialManager* manager : The<World>().FindAll<TutorialManager>(Search::IncludeInactive)) return manager;
  return nullptr;
}

bool TutorialManager::WasShown() { return The<Preferences>().GetInt(kShownKey, 0) != 0; }

void TutorialManager::OnStart() {
  config = OrteliaGames::Toolery::OGUtility::LoadConfig<TutorialConfig>();
  stateComponent = StateComponent<HomeScene>::Instance();
  // Buttons missing from the scene are skipped, so a partly filled overlay still starts.
  const auto bind = [this](const Handle<Button>& button, auto action) {
    if (button) button->onTap.Subscribe(this, action);
  };
  bind(luckyWheelBtn, [this] { ScrollTo(kWheelStep); });
  bind(spinBtn, [this] { LuckWheelStart(); });
  bind(homeBtn, [this] { ScrollTo(kMapStep); });
  bind(levelBtn, [this] { TutorialLevelPopUp(); });
  bind(playBtn, [this] { TutorialLevelOpen(); });
}

// A tour cut short by the scene's end leaves no flag behind for the next scene's map.
void TutorialManager::OnDestroy() {
  if (IsRunning()) isTutorialActive() = false;
}

Handle<Button> TutorialManager::CurrentButton() const {
  switch (step) {
    case Step::ToWheel: return luckyWheelBtn;
    case Step::Spin: return spinBtn;
    case Step::ToMap: return homeBtn;
    case Step::ToLevel: return levelBtn;
    case Step::Play: return playBtn;
    // Idle, Spinning and Ended have no button for the player to press.
    default: return nullptr;
  }
}

void TutorialManager::Show(const Handle<Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

void TutorialManager::Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void TutorialManager::SetMessage(const std::string& key) {
  if (!messageObj) return;
  if (LocalizedText* label = messageObj->FindInChildren<LocalizedText>(Search::IncludeInactive)) label->SetKey(key);
}

// Without a state component the home scene counts as playing, so ScrollTo still works.
bool TutorialManager::IsPlaying() const { return !stateComponent || stateComponent->GetState() == HomeScene::PLAYING; }

void TutorialManager::PlayTutorial() {
  // Replaying level 4 brings the player back to the end of level 5: the tour has been, and its overlay is gone.
  if (step != Step::Idle || WasShown() || !tovanTutorial) return;
  // Marked as shown before the first step, so a tour that is cut short does not start again in a
  // later session.
  The<Preferences>().SetInt(kShownKey, 1);
  step = Step::ToWheel;
  tovanTutorial->SetActive(true);
  Show(shade, true);
  Show(vuzedObj, true);
  Show(messageObj, true);
  Show(luckyWheelBtn, true);
  // Only the wheel button starts visible; the later steps show the others one at a time.
  for (const Handle<Button>* button : {&spinBtn, &homeBtn, &levelBtn, &playBtn}) Show(*button, false);
  Show(unlockPointer, false);
  // Gives the player the spin that the tour is about to ask for.
  Duskel::AddItem(DuskelItemIds::Spin, 1);
  After(kReadyDelay, [this] {
    LuckyWheelReady();
    isTutorialActive() = true;
  });
  // Stops any earlier watch first, so that two loops never act on the same step.
  watch.Stop();
  watch = StartTask(Watch());
}

void TutorialManager::LuckyWheelReady() {
  for (const Handle<LuckyWheelView>* wheel : {&luckyWheel1, &luckyWheel2}) {
    // Only a wheel that is present and active is prepared. Its flags are set before its own
    // LuckyWheelReady is called.
    if (!*wheel || !(*wheel)->Owner().IsActive()) continue;
    (*wheel)->tutorialSpin = true;
    (*wheel)->hasRoll = true;
    (*wheel)->LuckyWheelReady();
  }
}

// Serves both the wheel button and the home button. A call that doesn't match the current step
// only scrolls, so it leaves the tour where it is.
void TutorialManager::ScrollTo(int page) {
  if (!IsPlaying()) return;
  // The home screen's wheel lies over the map page: the tour's first step opens it where the player stands.
  if (page == kWheelStep && step == Step::ToWheel) {
    // Opened only if it isn't shown yet. Watch takes a hidden wheel in the Spin step as closed by
    // the player, so the wheel must count as shown by the next frame.
    if (luckWeel && !luckWeel->IsShown()) luckWeel->OpenUI();
    step = Step::Spin;
    Show(luckyWheelBtn, false);
    Show(vuzedObj, false);
    Show(messageObj, false);
    Show(spinBtn, true);
    return;
  }
  if (fixedScroll) fixedScroll->ScrollToPage(page);
  if (page == kMapStep && step == Step::ToMap) {
    // The wheel covers the map, so it has to close before the tour can point at the level button.
    if (luckWeel && luckWeel->IsShown()) luckWeel->OnExitClicked();
    step = Step::ToLevel;
    Show(homeBtn, false);
    Show(vuzedObj, true);
    SetMessage(std::string(kBonusMessageKey));
    Show(messageObj, true);
    Show(levelBtn, true);
  }
}

void TutorialManager::LuckWheelStart() {
  // A second tap finds the step already at Spinning and does nothing, so one tour starts one spin.
  if (step != Step::Spin) return;
  step = Step::Spinning;
  Show(spinBtn, false);
  if (luckWeel) luckWeel->TutorialSpin();
  // The home button comes after two delays in a row: this one, then the one started in
  // HomeButtonDelay. The step stays at Spinning throughout, so closing the wheel meanwhile doesn't
  // send the tour back.
  After(kHomeButtonDelay, [this] { HomeButtonDelay(); });
}

void TutorialManager::HomeButtonDelay() {
  BonusLevelManager::Instance().UpdateBonusLevelButtonUI(kFirstBonusLevel);
  After(kHomeButtonShowDelay, [this] {
    // The tour may have moved on during the delay; the button belongs only to a tour still waiting
    // on its spin.
    if (step != Step::Spinning) return;
    step = Step::ToMap;
    Show(homeBtn, true);
  });
}

void TutorialManager::TutorialLevelPopUp() {
  // If the map controls don't exist yet the step is kept, so the player can tap again.
  if (step != Step::ToLevel || !MapLevelControls::IsCreated()) return;
  const std::vector<BonusLevelData>& levels = BonusLevelManager::Instance().Levels();
  const auto first = std::ranges::find(levels, kFirstBonusLevel, &BonusLevelData::levelNo);
  // With no such level there is nothing to unlock or play, so the tour ends here instead of
  // leaving the player under its overlay.
  if (first == levels.end()) {
    LogError("No bonus level {0} is configured for the tour", kFirstBonusLevel);
    return EndTour();
  }
  MapLevelControls::Instance()->OpenLevelPopup(*first, BonusLevelPopupState::UNLOCK);
  // From here Watch follows the popup. The Play button is not shown yet, because it waits for the
  // popup to reach its PLAY state.
  step = Step::Play;
  Show(vuzedObj, false);
  Show(messageObj, false);
  Show(levelBtn, false);
  // The popup is the player's now: its key button unlocks, and the tour points at it, then at Play.
  Show(shade, false);
  Show(unlockPointer, true);
}

void TutorialManager::TutorialLevelOpen() {
  if (step != Step::Play) return;
  // The level is opened before EndTour, which destroys the overlay that the tour's buttons belong
  // to.
  if (MapLevelControls::IsCreated()) MapLevelControls::Instance()->OpenBonusLevel();
  EndTour();
}

void TutorialManager::EndTour() {
  // Set first, so that handlers and delayed calls that check the step find no match. PlayTutorial
  // also refuses any step but Idle, so an ended tour can't restart on this object.
  step = Step::Ended;
  isTutorialActive() = false;
  watch.Stop();
  if (tovanTutorial) tovanTutorial->Destroy();
}

Task TutorialManager::Watch() {
  // The popup may not be active in the first frames after it is asked for. Only a popup that has
  // been seen open and is then inactive counts as closed.
  bool popupSeen = false;
  while (true) {
    co_await NextFrame();
    // Applies only before the spin, since LuckWheelStart moves the step on to Spinning.
    if (step == Step::Spin && luckWeel && !luckWeel->IsShown()) {
      // Put away before its spin: the step that opens it again.
      step = Step::ToWheel;
      Show(spinBtn, false);
      Show(vuzedObj, true);
      Show(messageObj, true);
      Show(luckyWheelBtn, true);
    }
    if (step != Step::Play || !MapLevelControls::IsCreated()) continue;
    const Handle<BonusLevelPopupController> popup = MapLevelControls::Instance()->bonusLevelPopupController;
    const bool open = popup && popup->Owner().IsActive();
    if (!open) {
      // Left by its close button or the back key: the key stays, and the map's bonus button takes it from here.
      if (popupSeen) EndTour();
      // After EndTour the step is Ended, so neither branch of this loop would act again.
      continue;
    }
    popupSeen = true;
    // While the popup is waiting hidden, both the pointer and the Play button are hidden.
    // Otherwise exactly one shows: the pointer until the popup's state is PLAY, then the button.
    const bool shown = !popup->IsWaitingHidden();
    const bool play = popup->Model().popupState.Value() == BonusLevelPopupState::PLAY;
    Show(unlockPointer, shown && !play);
    Show(playBtn, shown && play);
  }
}

}  // namespace quorbit
