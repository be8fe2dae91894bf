/*
 * Runs the bonus levels that are made of parts: their progress, texts, analytics events and hints.
 * The base class holds the hint flow, from the button through price or offer to the shown copy,
 * and calls overridable steps such as HintPart, RevealHint and MarkHintOwned for what differs. One
 * derived class plays parts in sequence, others adapt it to art puzzles and to an order puzzle,
 * and the hub lets parts be chosen from tiles. Offers are answered later, so the flow carries the
 * number of the part visit and drops an answer that belongs to another visit.
 */
#include "game/bonus/parts/bonus_parts_cell_manager.h"

#include <bit>

#include "engine/core/format.h"
#include "engine/motion/transition.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/popup_manager.h"
#include "game/flow/puzzles/art_puzzle.h"
#include "game/screens/popups/popup_controls.h"
#include "game/startup/app_constants.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "game/startup/settings.h"
#include "sdk/framework/managers/internet_connection_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "sdk/services/player/player_data.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kFallback = "Wrong !";

// Gives empty parameters when there is no game manager, so an event can still be sent without a
// profile.
EventParameters ProfileSnapshot() {
  if (GameManager::IsCreated() && GameManager::Instance()) return GameManager::Instance()->GetProfileSnapShot();
  return {};
}

// Buying counts as enabled until a loaded config says otherwise: a missing Init or Config gives
// true.
bool PurchaseEnabled() {
  const Handle<Init> init = Init::IsCreated() ? Init::Instance() : nullptr;
  return !init || !init->Config || init->Config->PurchaseEnabled;
}

}  // namespace

// --- The frame of every level of parts ---

void BonusPartsCellManager::Describe(Type<BonusPartsCellManager>& type) {
  type.Base<BaseBonusLevelCellManager>()
      .Field("levelQuestionText", &BonusPartsCellManager::levelQuestionText)
      .Field("hintTemplate", &BonusPartsCellManager::hintTemplate)
      .Field("keyValue", &BonusPartsCellManager::keyValue)
      .Field("keyText", &BonusPartsCellManager::keyText)
      .Field("failTransition", &BonusPartsCellManager::failTransition)
      .Field("successTransition", &BonusPartsCellManager::successTransition)
      .Handler("CallHintPanel", &BonusPartsCellManager::CallHintPanel)
      .Handler("ShowHint", &BonusPartsCellManager::ShowHint)
      .Handler("WrongAnswer", &BonusPartsCellManager::WrongAnswer)
      .Handler("SendBonusLevelEvents", &BonusPartsCellManager::SendBonusLevelEvents);
}

// A hint already owned is shown again without charge. Otherwise the balance decides: enough points
// reveal and pay for the hint here, too few lead to an offer, whose answer comes back through
// Grant.
void BonusPartsCellManager::HintButtonPressed() {
  if (HintPart() < 0) return;
  if (HintOwned()) return ShowOwnedHint();
  if (Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint) < kHintPrice) {
    // Taps while an offer waits do not ask for a second one.
    if (offerVisit) return;
    // Holds the visit that is asking until the offer opens, which both blocks repeated taps and
    // lets CallHintPanel notice a change of part.
    offerVisit = partVisit;
    if (OffersAtOnce()) return OpenOffer(partVisit, false);
    PopupManager::Instance()->ShowNoVuzedPointPopup(std::string(AppConstants::AssetKeyNoVuzedPointPanel));
    Invoke("CallHintPanel", kOfferDelay);
    return;
  }
  // Revealed before it is paid for, so a hint that cannot be shown costs nothing and is not marked
  // as owned.
  if (!RevealHint()) return;
  Duskel::RemoveItem(DuskelItemIds::Brainpoint, kHintPrice);
  MarkHintOwned();
  SendPartEvent("ev_spec_level_part_hint_use", HintEventPartNo());
}

void BonusPartsCellManager::CallHintPanel() {
  // Emptied at once, whatever happens next, so that a later tap can ask for an offer again.
  const std::optional<int> visit = std::exchange(offerVisit, std::nullopt);
  // The part that asked has been answered or left: the offer would be for a hint that no longer shows.
  if (!visit || *visit != partVisit) return;
  // With purchases enabled the shop popup makes the offer. Otherwise a rewarded video does, which
  // needs a connection; offline, nothing is offered.
  if (PurchaseEnabled()) return OpenOffer(*visit, true);
  if (!OrteliaGames::Toolery::InternetConnectionManager::IsOnline()) return;
  // The panel may answer after the level has gone, so the callbacks hold a handle and test it
  // instead of relying on this.
  const Handle<BonusPartsCellManager> self = this;
  const int asked = *visit;
  PopupManager::Instance()->ShowRewardedAdsPanel(
      std::string(AppConstants::GetMoreCoinFromHint),
      [self, asked](bool got) {
        if (!got) return;
        SendToAdjust("rw_hint");
        if (self)
          self->After(kHintAfterOffer, [self, asked] {
            if (self) self->Grant(asked);
          });
      },
      "");
}

// Shows the shop offer for one visit. With gateFirst the popup flag is raised before the panel is
// asked for; the answer lowers it in either case.
void BonusPartsCellManager::OpenOffer(int visit, bool gateFirst) {
  offerVisit.reset();
  if (gateFirst) Settings::SetIsPopupActive(true);
  const Handle<BonusPartsCellManager> self = this;
  PopupManager::Instance()->ShowHintSkipShopPopupPanel(
      std::string(AppConstants::GetMoreCoinFromHint), [self, visit](bool got) {
        // Lowered ahead of the checks, so that a refused offer or a level that has gone does not
        // leave the flag set.
        Settings::SetIsPopupActive(false);
        if (!self || !got) return;
        SendToFirebase(AppConstants::FIRPopupShopHint, ProfileSnapshot());
        self->After(kHintAfterOffer, [self, visit] {
          if (self) self->Grant(visit);
        });
      });
}

// Asked for in visit 3 and answered in visit 4, the hint is not shown: it would belong to a
// different part.
void BonusPartsCellManager::Grant(int visit) {
  if (visit == partVisit) ShowHint();
}

// Gives the hint without taking points, as after an accepted offer. Ownership and the event follow
// only when the hint could really be shown.
void BonusPartsCellManager::ShowHint() {
  if (HintPart() < 0 || !RevealHint()) return;
  MarkHintOwned();
  SendPartEvent("ev_spec_level_part_hint_use", HintEventPartNo());
}

// Clones the template beside itself and fills in the text before the copy is made visible. Returns
// false without a template, which tells the callers not to charge or mark anything.
bool BonusPartsCellManager::RevealHint() {
  if (!hintTemplate) return false;
  // Removes an earlier copy so that two never overlap. It also clears isShowHint, which is why the
  // flag is set after it.
  CloseHint();
  hintCopy = &The<World>().Clone(*hintTemplate, hintTemplate->Parent());
  if (auto* popup = hintCopy->Find<PopupControls>()) popup->SetText(HintText());
  isShowHint = true;
  hintCopy->SetActive(true);
  return true;
}

void BonusPartsCellManager::ShowOwnedHint() {
  // The copy may have been destroyed by CloseHint while the hint stayed owned; then a new one is
  // made, again without charge.
  if (!hintCopy) {
    RevealHint();
    return;
  }
  hintCopy->SetActive(true);
}

// Takes away the copy on the screen but leaves ownership alone, so the same hint can be opened
// again. Harmless to call when no hint is open.
void BonusPartsCellManager::CloseHint() {
  if (hintCopy) hintCopy->Destroy();
  hintCopy = nullptr;
  isShowHint = false;
}

// Records the whole level as done: the step count is set to its full size before progress and star
// are written from it. Removing the level is left to the caller.
void BonusPartsCellManager::FinishWhole() {
  CloseHint();
  stepSize = questionStepSize;
  SetProgressLevel(false);
  SetStar();
  Record().IsFinished = true;
}

void BonusPartsCellManager::WrongAnswer() { Play(failTransition); }

void BonusPartsCellManager::SendBonusLevelEvents(const std::string& eventname) {
  SendToFirebase(eventname, ProfileSnapshot());
}

void BonusPartsCellManager::ShowQuestion(const std::string& key, std::string_view fallback) {
  if (levelQuestionText) levelQuestionText->SetText(Translated(key, fallback));
}

void BonusPartsCellManager::ShowKey() {
  if (keyText) keyText->SetText(std::to_string(keyValue));
}

void BonusPartsCellManager::SendPartEvent(std::string_view event, int partNo) const {
  const BonusLevelData& level = BonusLevelManager::Instance().activeLevelData;
  SendToFirebase(event, EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(level.levelNo)},
                                        {std::string(AppConstants::FIRParamSpQcode), level.prefabName},
                                        {std::string(AppConstants::FIRParamSpPartNo), std::to_string(partNo)}});
}

void BonusPartsCellManager::Play(const Handle<SceneObject>& transitions) {
  if (transitions) Transition::PlayAll(*transitions);
}

std::string BonusPartsCellManager::Translated(const std::string& key, std::string_view fallback) {
  return The<Localization>().Translate(key, fallback);
}

// --- Parts one after another ---

void BonusLevel10CellManager::Describe(Type<BonusLevel10CellManager>& type) {
  type.Base<BonusPartsCellManager>()
      .Field("count", &BonusLevel10CellManager::count)
      .Field("gameParts", &BonusLevel10CellManager::gameParts)
      .Field("completeLevelPanel", &BonusLevel10CellManager::completeLevelPanel)
      .Field("successTransitionPart", &BonusLevel10CellManager::successTransitionPart)
      .Field("correctTransition", &BonusLevel10CellManager::correctTransition)
      .Field("succesObjectsList", &BonusLevel10CellManager::succesObjectsList)
      .Handler("StartLevel", &BonusLevel10CellManager::StartLevel)
      .Handler("UpdateText", &BonusLevel10CellManager::UpdateText)
      .Handler("CorrectAnswer", &BonusLevel10CellManager::CorrectAnswer)
      .Handler("IncrementStepSize", &BonusLevel10CellManager::IncrementStepSize)
      .Handler("ProofCount", &BonusLevel10CellManager::ProofCount)
      .Handler("DelaySucces", &BonusLevel10CellManager::DelaySucces)
      .Handler("DelayStartLevel",
               static_cast<void (BonusLevel10CellManager::*)(int)>(&BonusLevel10CellManager::DelayStartLevel))
      .Handler("DelayStartLevel",
               static_cast<void (BonusLevel10CellManager::*)()>(&BonusLevel10CellManager::DelayStartLevel))
      .Handler("DelayAnim", &BonusLevel10CellManager::DelayAnim)
      .Handler("PartCount", &BonusLevel10CellManager::PartCount)
      .Handler("SuccesCount", &BonusLevel10CellManager::SuccesCount)
      .Handler("LevelFinish", &BonusLevel10CellManager::LevelFinish);
}

void BonusLevel10CellManager::OnStart() {
  // Sized before anything can ask about a hint, since HintOwned and MarkHintOwned index this list
  // directly.
  isHintBuy.assign(gameParts.size(), false);
  BaseBonusLevelCellManager::OnStart();
  ShowKey();
  if (gamePlay) gamePlay->SetActiveHintButton(false);
  // The saved step is the index of the part to continue with. With 5 parts, a saved 2 opens the
  // third part and a saved 5 starts over at the first.
  int s = GetStepSizeFromUserProgress();
  // A finished level is played again from its first part.
  if (s >= static_cast<int>(gameParts.size())) s = 0;
  stepSize = s;
  activeStep = s;
  SetProgressLevel(false);
  StartLevel(activeStep);
}

// Puts one part in play and clears the marks that stop a part from being counted twice. A step
// outside the list is ignored and leaves the current part as it is.
void BonusLevel10CellManager::StartLevel(int step) {
  if (step < 0 || step >= static_cast<int>(gameParts.size())) return;
  activeStep = step;
  partShown = true;
  partCounted = false;
  completionPending = false;
  PartChanged();
  UpdateText();
  for (int i = 0; i < static_cast<int>(gameParts.size()); ++i) {
    if (gameParts[i]) gameParts[i]->SetActive(i == step);
  }
  SendPartEvent("ev_spec_level_part_show", step + 1);
  if (gamePlay) gamePlay->SetActiveHintButton(true);
}

void BonusLevel10CellManager::UpdateText() {
  // A fixed question key serves all parts; without one, the key is the prefix and the part's
  // number from 1, so step 0 ends in 1.
  const std::string key = member.questionKey.empty() ? Format("{0}{1}", member.questionPrefix, activeStep + 1)
                                                     : std::string(member.questionKey);
  ShowQuestion(key, kFallback);
}

// The direct way to complete a part, as opposed to the delayed one through ProofCount. It does not
// start the next part itself; StartLevel has to be called for that.
void BonusLevel10CellManager::CorrectAnswer(bool isFakeCorrect) {
  // Feedback only: the hint that was bought stays.
  if (isFakeCorrect) return Play(successTransition);
  // A part is counted once, however many right answers reach it.
  if (!PartInPlay() || completionPending) return;
  // One variant leaves its hint open after a right answer.
  if (member.variant != Variant::D) CloseHint();
  Play(successTransition);
  if (gamePlay) gamePlay->SetActiveHintButton(false);
  IncrementStepSize();
  // The completion event is sent either here or inside IncrementStepSize, depending on
  // ReportsInCount, so one answer does not send it twice.
  if (!ReportsInCount()) SendPartEvent("ev_spec_level_part_complete", stepSize + 1);
  if (const float delay = InterstitialDelay(); delay > 0) BonusLevelManager::Instance().ShowInterstitial(delay);
}

// Counts the shown part and moves activeStep on while that part is still on the screen. The
// partCounted mark, cleared by StartLevel, makes further calls for the same part do nothing.
void BonusLevel10CellManager::IncrementStepSize() {
  if (partCounted) return;
  partCounted = true;
  PartChanged();
  // At full size the progress stays put, so replaying or overrunning cannot push it past the end.
  if (stepSize < questionStepSize) {
    ++stepSize;
    activeStep = stepSize;
    SetProgressLevel(false);
    SetStar();
  }
  if (ReportsInCount()) SendPartEvent("ev_spec_level_part_complete", activeStep + 1);
}

// Counts small successes within a part and completes it when the count equals countValue exactly:
// with 3, the third call does it. A count that has passed the value does not match any more until
// it is reset.
void BonusLevel10CellManager::ProofCount(int countValue) {
  ++count;
  if (count != countValue || !PartInPlay() || completionPending) return;
  // Set before the delays start, so that neither another count nor CorrectAnswer completes the
  // part a second time while they run.
  completionPending = true;
  switch (member.counting) {
    case Counting::None: completionPending = false; return;
    case Counting::ThirdPart:
      // The step is counted at 1 s and the next part asked for at 2 s; the order matters, because
      // DelaySucces is what advances the step.
      After(1, [this] { DelaySucces(); });
      After(2, [this] { DelayStartLevel(); });
      return;
    case Counting::Level6:
      // Three stages in a row: the correct transition at 0.25 s, success and counting at 1.25 s,
      // and the next part at 2.5 s.
      After(0.25, [this] { DelayAnim(); });
      After(1.25, [this] { DelaySucces(); });
      After(2.5, [this] { DelayStartLevel(); });
      return;
    case Counting::Level7:
      // Played before the delay, while activeStep still names the part just solved.
      PlayListEntry(activeStep);
      count = 0;
      ++succesCount;
      After(1, [this] { DelaySucces(); });
      return;
    case Counting::Level8:
      // The step has not advanced yet, so the part with index 2 plays entry 1.
      PlayListEntry(stepSize - 1);
      count = 0;
      After(1.5, [this] { DelaySucces(); });
      return;
  }
}

void BonusLevel10CellManager::DelaySucces() {
  Play(successTransition);
  // ProofCount raises the count even while a completion is pending, so it is cleared again here
  // for the next part.
  if (member.counting == Counting::Level7 || member.counting == Counting::Level8) count = 0;
  IncrementStepSize();
}

void BonusLevel10CellManager::DelayAnim() { Play(correctTransition); }

// Plays the first chain of the part transition at the given count and starts again from zero, so
// with 2 it plays at the second and the fourth call.
void BonusLevel10CellManager::PartCount(int countValuePart) {
  if (++partCount != countValuePart) return;
  if (successTransitionPart) {
    if (const std::vector<Transition*> chains = Transition::ChainsOf(*successTransitionPart); !chains.empty()) {
      chains.front()->Play();
    }
  }
  partCount = 0;
}

void BonusLevel10CellManager::LevelFinish() {
  // The first call takes the flag, so a repeated finish does not record or remove the level again.
  if (std::exchange(finishing, true)) return;
  FinishWhole();
  BonusLevelManager::Instance().DestroyActiveLevel(false);
}

void BonusLevel10CellManager::PartAnswered(bool right) {
  if (right) {
    CorrectAnswer(false);
  } else {
    WrongAnswer();
  }
}

// Returns -1 when no hint can be asked for. The callers test this first, which keeps the unchecked
// indexing in HintOwned and MarkHintOwned in range.
int BonusLevel10CellManager::HintPart() const {
  if (!PartInPlay() || activeStep < 0 || activeStep >= static_cast<int>(isHintBuy.size())) return -1;
  return activeStep;
}

bool BonusLevel10CellManager::HintOwned() const { return isHintBuy[activeStep]; }

void BonusLevel10CellManager::MarkHintOwned() {
  isHintBuy[activeStep] = true;
  isShowHint = true;
}

std::string BonusLevel10CellManager::HintText() const {
  return Translated(Format("{0}{1}", member.hintPrefix, activeStep + 1), kFallback);
}

// Zero means that CorrectAnswer shows no interstitial.
float BonusLevel10CellManager::InterstitialDelay() const {
  switch (member.variant) {
    case Variant::A:
    case Variant::B: return 0.5f;
    case Variant::D: return 3;
    default: return 0;
  }
}

void BonusLevel10CellManager::PlayListEntry(int index) const {
  // The first part has no part before it: nothing plays, and the part still counts.
  if (index >= 0 && index < static_cast<int>(succesObjectsList.size())) Play(succesObjectsList[index]);
}

// --- Art puzzles ---

bool BonusLevel20CellManager::HintOwned() const {
  // Ownership is read from the puzzle itself, not from the list of parts; without a puzzle nothing
  // is owned.
  const Handle<ArtPuzzleController> puzzle = ArtPuzzleController::Instance();
  return puzzle && puzzle->isHintBuy;
}

bool BonusLevel20CellManager::RevealHint() {
  const Handle<ArtPuzzleController> puzzle = ArtPuzzleController::Instance();
  if (!puzzle) return false;
  puzzle->ShowHint();
  // The puzzle marks a hint that it could show; a finished picture has none.
  return puzzle->isHintBuy;
}

// Shows the hint through the puzzle again, since it makes no copy of a template here.
void BonusLevel20CellManager::ShowOwnedHint() {
  if (const Handle<ArtPuzzleController> puzzle = ArtPuzzleController::Instance()) puzzle->ShowHint();
}

// --- The order puzzle ---

void BonusLevel4CellManager::Describe(Type<BonusLevel4CellManager>& type) {
  type.Base<BonusLevel10CellManager>()
      .Field("part3ActiveIndex", &BonusLevel4CellManager::part3ActiveIndex)
      .Field("part3Numbers", &BonusLevel4CellManager::part3Numbers)
      .Field("part3Success", &BonusLevel4CellManager::part3Success)
      .Field("part3AllReplace", &BonusLevel4CellManager::part3AllReplace)
      .Field("part3Completes", &BonusLevel4CellManager::part3Completes)
      .Field("part3Swipes", &BonusLevel4CellManager::part3Swipes)
      .Field("part3Labels", &BonusLevel4CellManager::part3Labels)
      .Handler("Part_3_Select", &BonusLevel4CellManager::Part_3_Select)
      .Handler("Part_3_Delay", &BonusLevel4CellManager::Part_3_Delay);
}

// Checks picks against part3Numbers in order. With 2, 0, 1 expected, picking 2 labels it 1 and
// moves on; picking 1 next blanks its label, returns to the start and has the items put back after
// 0.4 s.
void BonusLevel4CellManager::Part_3_Select(int numb) {
  // A pick that comes while the items are still to be put back puts them back first, so that none of it is undone.
  if (restore.IsRunning()) {
    restore.Stop();
    Part_3_Delay();
  }
  const bool right = part3ActiveIndex < static_cast<int>(part3Numbers.size()) && numb == part3Numbers[part3ActiveIndex];
  // A wrong pick gets no place, so that nothing on it looks like a good start.
  if (numb >= 0 && numb < static_cast<int>(part3Labels.size()) && part3Labels[numb]) {
    part3Labels[numb]->SetText(right ? std::to_string(part3ActiveIndex + 1) : "");
  }
  if (numb >= 0 && numb < static_cast<int>(part3Completes.size())) Play(part3Completes[numb]);
  if (right) {
    // Switched off so that a correctly placed item cannot be swiped again; Part_3_Delay switches
    // it back on.
    if (numb >= 0 && numb < static_cast<int>(part3Swipes.size()) && part3Swipes[numb]) {
      part3Swipes[numb]->SetEnabled(false);
    }
    ++part3ActiveIndex;
  } else {
    // One mistake loses the whole sequence, not just the last pick.
    part3ActiveIndex = 0;
    restore = After(0.4, [this] { Part_3_Delay(); });
  }
  // The third right pick in a row solves the puzzle; a wrong one has just set the index to 0 and
  // cannot match.
  if (part3ActiveIndex == 3) Play(part3Success);
}

void BonusLevel4CellManager::Part_3_Delay() {
  Play(part3AllReplace);
  for (const Handle<Component>& swipe : part3Swipes) {
    if (swipe) swipe->SetEnabled(true);
  }
}

// --- The parts hub ---

void BonusLevel3001CellManager::Describe(Type<BonusLevel3001CellManager>& type) {
  type.Base<BonusPartsCellManager>()
      .Field("levelButton", &BonusLevel3001CellManager::levelButton)
      .Field("brideMessageText", &BonusLevel3001CellManager::brideMessageText)
      .Field("levelsBackground", &BonusLevel3001CellManager::levelsBackground)
      .Field("levelsSprites", &BonusLevel3001CellManager::levelsSprites)
      .Field("finalStage", &BonusLevel3001CellManager::finalStage)
      .Field("clickHand", &BonusLevel3001CellManager::clickHand)
      .Handler("PlayGamePart", &BonusLevel3001CellManager::PlayGamePart)
      .Handler("CorrectAnswer", &BonusLevel3001CellManager::CorrectAnswer)
      .Handler("PartComplete", &BonusLevel3001CellManager::PartComplete)
      .Handler("LevelFinish", &BonusLevel3001CellManager::LevelFinish);
}

// The level number is part of the key, so levels do not share their played tiles.
std::string BonusLevel3001CellManager::TilesKey() { return Format("BonusLevelTiles_{0}", Record().levelInfo.levelNo); }

// A negative part stands for the hub and its own texts. Part keys count from 1, so part 0 reads
// S2Q1 and S2T1.
void BonusLevel3001CellManager::ShowTexts(int part) {
  if (part < 0) {
    ShowQuestion("S2Q0", "Happily ever after ?");
    if (brideMessageText) brideMessageText->SetText(Translated("S2T0", "Mira's Wedding"));
    return;
  }
  ShowQuestion(Format("S2Q{0}", part + 1), "Wrong!");
  if (brideMessageText) brideMessageText->SetText(Translated(Format("S2T{0}", part + 1), "Wrong!"));
}

// Changes a tile to its played picture and marks it complete. Parts from kHubParts on have no tile
// and are ignored. The picture and the mark are independent, so a missing sprite does not lose the
// mark.
void BonusLevel3001CellManager::MarkTile(int part) {
  if (part < 0 || part >= kHubParts) return;
  if (part < static_cast<int>(levelsBackground.size()) && levelsBackground[part] &&
      part < static_cast<int>(levelsSprites.size())) {
    levelsBackground[part]->art = levelsSprites[part];
  }
  if (part < static_cast<int>(isComplete.size())) isComplete[part] = true;
}

void BonusLevel3001CellManager::OnStart() {
  isComplete.assign(kHubParts, false);
  BaseBonusLevelCellManager::OnStart();
  ShowKey();
  ShowTexts(-1);
  int s = GetStepSizeFromUserProgress();
  if (s >= questionStepSize) s = 0;
  stepSize = s;
  activeStep = s;
  SetProgressLevel(false);
  // The tiles played, as kept beside the record; a record from before that knows only how many.
  int tiles = s == 0 ? 0 : OrteliaGames::GameUtilities::PlayerDataManager::Get<int>(TilesKey(), 0);
  // The mask must have as many bits as there are finished steps. Mask 5 with 2 steps is kept as
  // tiles 0 and 2; mask 0 with 3 steps becomes 7, the first three tiles.
  if (std::popcount(static_cast<unsigned>(tiles)) != std::min(s, kHubParts)) tiles = (1 << std::min(s, kHubParts)) - 1;
  for (int i = 0; i < kHubParts; ++i) {
    if (!(tiles & (1 << i))) continue;
    if (i < static_cast<int>(levelButton.size()) && levelButton[i]) levelButton[i]->SetInteractable(false);
    MarkTile(i);
  }
  // All tiles are done but the level is not finished, so the final stage is opened again.
  if (s == kHubParts && finalStage) Transition::PlayAll(*finalStage);
  if (s == 0) {
    Play(clickHand);
  } else if (clickHand) {
    clickHand->SetActive(false);
  }
}

// Opens the chosen part as a new visit, so an offer still waiting from before no longer applies.
void BonusLevel3001CellManager::PlayGamePart(int numb) {
  activeStep = numb;
  PartChanged();
  ShowTexts(numb);
  if (gamePlay) gamePlay->SetActiveHintButton(true);
  SendPartEvent("ev_spec_level_part_show", numb + 1);
}

// Adds a step, then either closes the part and returns to the hub, opens the final stage once
// kHubParts steps are reached, or finishes the level when the steps are full.
void BonusLevel3001CellManager::CorrectAnswer() {
  // Only a part in play is answered: a second right answer finds the hub.
  if (activeStep < 0 || finishing) return;
  Play(successTransition);
  if (stepSize < questionStepSize) {
    ++stepSize;
    SetProgressLevel(false);
    SetStar();
  }
  // The final part lies beyond the hub's steps and skips this, as it has no tile to mark.
  if (stepSize <= kHubParts) PartComplete();
  if (stepSize >= questionStepSize) {
    LevelFinish(0);
  } else if (stepSize == kHubParts && finalStage) {
    Transition::PlayAll(*finalStage);
  }
}

// The event, the tile and the saved mask all need activeStep, so they come before it is set to -1
// for the hub.
void BonusLevel3001CellManager::PartComplete() {
  SendPartEvent("ev_spec_level_part_complete", activeStep + 1);
  MarkTile(activeStep);
  if (activeStep >= 0 && activeStep < kHubParts) {
    using OrteliaGames::GameUtilities::PlayerDataManager;
    // Adds this part's bit to those saved: mask 5 with part 1 becomes 7. Saving a part twice
    // changes nothing.
    PlayerDataManager::Set(TilesKey(), PlayerDataManager::Get<int>(TilesKey(), 0) | (1 << activeStep));
  }
  CloseHint();
  ShowTexts(-1);
  activeStep = -1;
  PartChanged();
  if (clickHand) clickHand->SetActive(false);
  if (gamePlay) gamePlay->SetActiveHintButton(false);
  BonusLevelManager::Instance().ShowInterstitial(0.5f);
}

void BonusLevel3001CellManager::LevelFinish(int /*index*/) {
  if (std::exchange(finishing, true)) return;
  FinishWhole();
  // Cleared with the finish, so that a replay does not begin with tiles from the last round.
  OrteliaGames::GameUtilities::PlayerDataManager::Set(TilesKey(), 0);
  BonusLevelManager::Instance().DestroyActiveLevel(false);
}

void BonusLevel3001CellManager::PartAnswered(bool right) {
  if (right) {
    CorrectAnswer();
  } else {
    WrongAnswer();
  }
}

// Hub parts use isComplete for a bought hint as well as for a played tile; parts beyond them share
// finalHintBuy.
bool BonusLevel3001CellManager::HintOwned() const {
  return activeStep < kHubParts ? activeStep < static_cast<int>(isComplete.size()) && isComplete[activeStep]
                                : finalHintBuy;
}

void BonusLevel3001CellManager::MarkHintOwned() {
  if (activeStep >= kHubParts) {
    finalHintBuy = true;
  } else if (activeStep < static_cast<int>(isComplete.size())) {
    isComplete[activeStep] = true;
  }
  isShowHint = true;
}

// Hint keys count from 1 like the question keys, so part 0 reads S2H1.
std::string BonusLevel3001CellManager::HintText() const {
  return Translated(Format("S2H{0}", activeStep + 1), "Wrong!");
}

}  // namespace quorbit
