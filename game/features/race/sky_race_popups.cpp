/*
 * Shows the three race popups: the offer, the progress and the result. SkyRaceManager fills a
 * popup's model and opens it, the view turns model values into texts, images and sliders, and the
 * controller handles the buttons. Each controller raises the popup gate in Open and lowers it at
 * the end of its Closing task, and a closing flag lets that task start only once. Only the start
 * popup changes the race, by calling StartSkyRace or SkipSkyRace on the manager.
 */
#include "game/features/race/sky_race_popups.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/text_utilities.h"
#include "engine/motion/tweens.h"
#include "engine/text/localization.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/race/sky_race_manager.h"
#include "game/features/race/sky_race_rules.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

constexpr std::string_view kPlaceholder = "+++";
constexpr std::string_view kRewardedShow = "ev_rewarded_show";
constexpr std::string_view kRewardedComplete = "ev_rewarded_complete";
constexpr Skeleton::Playback kOnce{.track = 0, .loop = false};
constexpr Skeleton::Playback kLooping{.track = 0, .loop = true};
// Played in this order by PlayAction. The array's size also marks the end of the chain.
constexpr std::array<std::string_view, 4> kResultActions = {"02action-01", "02action-02", "02action-03", "02action-04"};

std::string Translated(std::string_view key, std::string_view fallback) {
  return The<Localization>().Translate(key, fallback);
}

// Scene references may be unset, in which case nothing is written.
void SetText(const Handle<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Whether starting a race costs a rewarded video. Without a config the answer is no, and the race
// starts directly.
bool RewardedStart() {
  const AppConfig* config = Init::IsCreated() ? Init::Instance()->Config.Get() : nullptr;
  return config && config->tovanraceRVEnabled;
}

// The manager pushed the race's screen name as it opened the popup.
void LeaveRaceScreen() { UIManager::Instance()->History.TryPopUI(std::string(UINames::SkyRaceUI)); }

// Plays the intro once and the idle in a loop after it. The callback runs later, so it keeps its
// own copy of the idle name and tests the skeleton's handle before using it.
void PlayIntro(Skeleton& skeleton, const Component& owner, std::string_view intro, std::string_view idle) {
  skeleton.SetTimeScale(1);
  const Handle<Skeleton> figure = &skeleton;
  skeleton.Play(std::string(intro), kOnce).Subscribe(&owner, [figure, idle = std::string(idle)] {
    if (figure) figure->Play(idle, kLooping);
  });
}

}  // namespace

// The start popup.

void SkyRaceStartPopUpView::Describe(Type<SkyRaceStartPopUpView>& type) {
  type.Base<CurveScaleView<SkyRaceStartPopUpModel>>()
      .Field("animController", &SkyRaceStartPopUpView::animController)
      .Field("startButton", &SkyRaceStartPopUpView::startButton)
      .Field("closeButton", &SkyRaceStartPopUpView::closeButton)
      .Field("CountDownText", &SkyRaceStartPopUpView::CountDownText)
      .Field("RaceEndingLevelText", &SkyRaceStartPopUpView::RaceEndingLevelText)
      .Field("rewardedPlayImage", &SkyRaceStartPopUpView::rewardedPlayImage);
}

void SkyRaceStartPopUpView::Bind() {
  Model().RaceRange.Subscribe(this, &SkyRaceStartPopUpView::ShowRange);
  Model().RaceStartLevel.Subscribe(this, &SkyRaceStartPopUpView::ShowStartLevel);
}

void SkyRaceStartPopUpView::Unbind() {
  Model().RaceRange.UnsubscribeAll(this);
  Model().RaceStartLevel.UnsubscribeAll(this);
}

// The time limit shown is the one the manager enforces: a range of 5 gives 550 seconds, which
// reads as 9 min 10 sec. The range is also kept for ShowStartLevel.
void SkyRaceStartPopUpView::ShowRange(bool, int range) {
  raceRange = range;
  const TimeSpan allowed = TimeSpan::FromSeconds(range * SkyRaceRules::kSecondsPerLevel);
  // The words are trimmed where they are stored, so the spaces around them are put back here.
  SetText(CountDownText, Format("{0} {1} {2} {3}", allowed.Minutes(), Trim(Translated("RaceMin", " min ")),
                                allowed.Seconds(), Trim(Translated("RaceSec", " sec"))));
}

// The level named is the finish, not the start: start level 20 with a stored range of 5 gives 25.
// The video icon follows the same switch that Start obeys.
void SkyRaceStartPopUpView::ShowStartLevel(bool, int level) {
  SetActive(rewardedPlayImage, RewardedStart());
  raceStartLevel = level;
  SetText(RaceEndingLevelText,
          ReplaceAll(Translated("RaceReachLevel",
                                "Zidar Izad has started. Reach Level +++ before others to win amazing rewards!"),
                     kPlaceholder, ToText(raceStartLevel + raceRange)));
}

void SkyRaceStartPopUpController::Describe(Type<SkyRaceStartPopUpController>& type) {
  type.Base<OrteliaGames::BasaltoCore::Controller<SkyRaceStartPopUpView>>();
}

void SkyRaceStartPopUpController::AddHandlers() {
  HandleAction(std::string(CloseAction), [this] {
    // Closing the offer declines the race for good, so a press that comes after Start has begun to
    // close the popup must not record a skip.
    if (closing) return;
    SkyRaceManager::Instance()->SkipSkyRace(Model().RaceStartLevel);
    Close();
  });
  HandleAction(std::string(StartAction), [this] { Start(); });
}

void SkyRaceStartPopUpController::Open() {
  GamePopupController::Open();
  SetPopupGate(true);
  // The figure is optional. Without it the popup works the same, only without the animation.
  if (View().animController) PlayIntro(*View().animController, *this, "01start", "02idle");
}

// Either starts the race at once or shows a rewarded video first. In the second case the popup
// stays open until the video's callback closes it.
void SkyRaceStartPopUpController::Start() {
  if (closing) return;
  if (!RewardedStart()) {
    SkyRaceManager::Instance()->StartSkyRace(Model().RaceStartLevel);
    return Close();
  }
  // A video that fails or is refused leaves the offer open.
  const Handle<SkyRaceStartPopUpController> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self] {
        SendToFirebase(kRewardedShow, GameManager::Instance()->GetProfileSnapShot());
        SendToFirebase(kRewardedComplete, GameManager::Instance()->GetProfileSnapShot());
        // The popup may have been closed while the video was showing, and then no race is started.
        // The two analytics events are sent either way.
        if (!self || self->closing) return;
        SkyRaceManager::Instance()->StartSkyRace(self->Model().RaceStartLevel);
        self->Close();
      },
      nullptr);
}

// The exchange sets the flag and returns its old value, so a second call finds it true and does
// nothing.
void SkyRaceStartPopUpController::Close() {
  if (std::exchange(closing, true)) return;
  StartTask(Closing());
}

// The popup stays mounted for the view's own duration after it is told to close. The gate is
// lowered last, because the end of the level waits on it.
Task SkyRaceStartPopUpController::Closing() {
  LeaveRaceScreen();
  PopupBase::Close();
  co_await Seconds(View().Duration());
  OrteliaGames::BasaltoCore::Unmount(*this);
  SetPopupGate(false);
}

// The status popup.

void SkyRaceStatusPopUpView::Describe(Type<SkyRaceStatusPopUpView>& type) {
  type.Base<View<SkyRaceStatusPopUpModel>>()
      .Field("closeButton", &SkyRaceStatusPopUpView::closeButton)
      .Field("remainingLevelText", &SkyRaceStatusPopUpView::remainingLevelText)
      .Field("firstSlider", &SkyRaceStatusPopUpView::firstSlider)
      .Field("secondSlider", &SkyRaceStatusPopUpView::secondSlider)
      .Field("thirdSlider", &SkyRaceStatusPopUpView::thirdSlider)
      .Field("fourthSlider", &SkyRaceStatusPopUpView::fourthSlider);
}

// The range is subscribed first, since ShowRemaining reads the stored raceRange.
void SkyRaceStatusPopUpView::Bind() {
  Model().RaceRange.Subscribe(this, [this](bool, int range) { raceRange = range; });
  Model().RemainingLevels.Subscribe(this, &SkyRaceStatusPopUpView::ShowRemaining);
}

void SkyRaceStatusPopUpView::Unbind() {
  Model().RaceRange.UnsubscribeAll(this);
  Model().RemainingLevels.UnsubscribeAll(this);
}

// Writes the levels left and slides the four markers to the places that SkyRaceRules works out
// from the range and the levels left. Positions and sliders are paired by index, so the order of
// both arrays matters.
void SkyRaceStatusPopUpView::ShowRemaining(bool, int remaining) {
  SetText(remainingLevelText,
          ReplaceAll(Translated("RaceBeatLevels", "Beat +++ levels more before others to win amazing rewards!"),
                     kPlaceholder, ToText(remaining)));
  const std::array<float, 4> positions = SkyRaceRules::TrackPositions(raceRange, remaining);
  const std::array<Handle<Slider>, 4> sliders = {firstSlider, secondSlider, thirdSlider, fourthSlider};
  for (std::size_t i = 0; i < sliders.size(); ++i) {
    const Handle<Slider> slider = sliders[i];
    if (!slider) continue;
    // The tween outlives this call: its functions hold the slider by handle and test it on each
    // use, and the target is copied because the positions array is local.
    TweenProperty(
        *slider, [slider] { return slider ? slider->GetValue() : 0.0f; },
        [slider](float value) {
          if (slider) slider->SetValue(value);
        },
        [to = positions[i]](float) { return to; }, kSlideTime);
  }
}

void SkyRaceStatusPopUpController::Describe(Type<SkyRaceStatusPopUpController>& type) {
  type.Base<OrteliaGames::BasaltoCore::Controller<SkyRaceStatusPopUpView>>();
}

void SkyRaceStatusPopUpController::AddHandlers() {
  // Closing only hides the progress. The race runs on, and unlike in the start popup nothing is
  // skipped.
  HandleAction(std::string(CloseAction), [this] { Close(); });
}

void SkyRaceStatusPopUpController::Open() {
  GamePopupController::Open();
  SetPopupGate(true);
}

void SkyRaceStatusPopUpController::Close() {
  if (std::exchange(closing, true)) return;
  StartTask(Closing());
}

Task SkyRaceStatusPopUpController::Closing() {
  LeaveRaceScreen();
  PopupBase::Close();
  // A fixed time is waited here, where the other two popups take the duration from their view.
  co_await Seconds(kCloseTime);
  OrteliaGames::BasaltoCore::Unmount(*this);
  SetPopupGate(false);
}

// The result popup.

void SkyRaceResultPopUpView::Describe(Type<SkyRaceResultPopUpView>& type) {
  type.Base<ScaledView<SkyRaceResultPopUpModel>>()
      .Field("animController", &SkyRaceResultPopUpView::animController)
      .Field("closeButton", &SkyRaceResultPopUpView::closeButton)
      .Field("Texts", &SkyRaceResultPopUpView::Texts)
      .Field("bpText", &SkyRaceResultPopUpView::bpText)
      .Field("cosmeticText", &SkyRaceResultPopUpView::cosmeticText)
      .Field("bpImage", &SkyRaceResultPopUpView::bpImage)
      .Field("cosmeticImage", &SkyRaceResultPopUpView::cosmeticImage)
      .Field("plusText", &SkyRaceResultPopUpView::plusText);
}

void SkyRaceResultPopUpView::Bind() {
  Model().BpReward.Subscribe(this, &SkyRaceResultPopUpView::ShowPoints);
  Model().CosmeticReward.Subscribe(this, &SkyRaceResultPopUpView::ShowCosmetics);
}

void SkyRaceResultPopUpView::Unbind() {
  Model().BpReward.UnsubscribeAll(this);
  Model().CosmeticReward.UnsubscribeAll(this);
}

// Zero points hide both the image and the text, and the old wording is left in place. With 50
// points the text reads 50x.
void SkyRaceResultPopUpView::ShowPoints(bool, int points) {
  SetActive(bpImage, points > 0);
  if (bpText) bpText->Owner().SetActive(points > 0);
  if (points > 0) SetText(bpText, Format("{0}x", points));
}

// The plus sign joins points and cosmetics, so it is shown only when there is a cosmetic to add.
void SkyRaceResultPopUpView::ShowCosmetics(bool, int cosmetics) {
  const bool shown = cosmetics > 0;
  if (plusText) plusText->Owner().SetActive(shown);
  SetActive(cosmeticImage, shown);
  if (cosmeticText) cosmeticText->Owner().SetActive(shown);
  if (shown) SetText(cosmeticText, Format("{0}x", cosmetics));
}

void SkyRaceResultPopUpController::Describe(Type<SkyRaceResultPopUpController>& type) {
  type.Base<OrteliaGames::BasaltoCore::Controller<SkyRaceResultPopUpView>>();
}

void SkyRaceResultPopUpController::AddHandlers() {
  // The reward was granted by ShowSkyRaceResult before this popup was mounted, so closing has
  // nothing to pay or store.
  HandleAction(std::string(CloseAction), [this] { Close(); });
}

// The close button is turned on when the animation chain has ended, or at once if there is no
// figure to play it.
void SkyRaceResultPopUpController::Open() {
  GamePopupController::Open();
  SetPopupGate(true);
  StartTask(HideTexts());
  Skeleton* figure = View().animController.Get();
  if (!figure) return SetActive(View().closeButton, true);
  figure->SetTimeScale(1);
  figure->Play("01idle", kOnce).Subscribe(this, [this] { PlayAction(0); });
}

// Each action starts the next one when it completes. Indexes 0 to 3 play the four actions, and the
// call with 4 turns on the close button. The same branch covers a figure that is missing by then,
// so the player is not left without a way out.
void SkyRaceResultPopUpController::PlayAction(std::size_t index) {
  Skeleton* figure = View().animController.Get();
  if (!figure || index >= kResultActions.size()) return SetActive(View().closeButton, true);
  figure->Play(std::string(kResultActions[index]), kOnce).Subscribe(this, [this, index] { PlayAction(index + 1); });
}

// Runs on its own timer next to the animation chain, and neither waits for the other.
Task SkyRaceResultPopUpController::HideTexts() {
  co_await Seconds(kTextsTime);
  for (const Handle<SceneObject>& text : View().Texts) SetActive(text, false);
}

void SkyRaceResultPopUpController::Close() {
  if (std::exchange(closing, true)) return;
  StartTask(Closing());
}

// No screen name is taken off the history here, as the manager pushes none for the result. The
// wait comes before the base class is closed, and the gate is again lowered last.
Task SkyRaceResultPopUpController::Closing() {
  co_await Seconds(View().Duration());
  PopupBase::Close();
  OrteliaGames::BasaltoCore::Unmount(*this);
  SetPopupGate(false);
}

}  // namespace quorbit
