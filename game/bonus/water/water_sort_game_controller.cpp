/*
 * Builds the tubes of a water-sort level, turns touches into lifts, pours and refusals, and
 * decides when the puzzle is won. SetLevelData picks the data and LoadLevel builds from it. A tap
 * then goes from OnFingerDown to OnClickHolder, which may start a task on the pouring tube, and
 * that task calls back to test for a win and to end the transfer. _isTransfer holds taps back
 * while such a task runs, and solved lets a win count once. Old tubes must be destroyed before
 * another load, because loading appends to _holders.
 */
#include "game/bonus/water/water_sort_game_controller.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/text_utilities.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/water/water_sort_bonus_level_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/extra_time_popup.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"

namespace quorbit {
namespace {

constexpr std::string_view kHintPlacement = "ColorSortHint";
// How far a touch may be from a tube's foot and still take it: a unit to each side, one below and four above.
constexpr float kHitHalfWidth = 1;
constexpr float kHitBelow = 1;
constexpr float kHitAbove = 4;
constexpr double kSuccessPause = 1;
// A lift and a pour.
constexpr std::size_t kQueuedTaps = 2;

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

std::string LevelOrderText() {
  const bool configured = Init::IsCreated() && Init::Instance()->Config;
  return configured ? Init::Instance()->Config->WaterColorSortLevelOrder : std::string("0,1,2,3,4,5,6,7,8,9");
}

}  // namespace

void WaterSortGameController::Describe(Type<WaterSortGameController>& type) {
  type.Base<ThreeDimWorldControllerBase>()
      .Field("cameraWidth", &WaterSortGameController::cameraWidth)
      .Field("scale", &WaterSortGameController::scale)
      .Field("_holderTemplate", &WaterSortGameController::_holderTemplate)
      .Field("_winClip", &WaterSortGameController::_winClip)
      .Field("_winningHolders", &WaterSortGameController::_winningHolders)
      .Field("_levelHolderData", &WaterSortGameController::_levelHolderData)
      .Field("_levelList", &WaterSortGameController::_levelList)
      .Field("hasRewardedHolder", &WaterSortGameController::hasRewardedHolder)
      .Field("_particleSystem", &WaterSortGameController::_particleSystem)
      .Field("_winningHolderLiquids", &WaterSortGameController::_winningHolderLiquids)
      .Field("_sampleLiquid", &WaterSortGameController::_sampleLiquid)
      .Field("_smilingFaces", &WaterSortGameController::_smilingFaces)
      .Field("_customerFaces", &WaterSortGameController::_customerFaces)
      .Field("_extendedVersionObjects", &WaterSortGameController::_extendedVersionObjects)
      .Field("bubbleObject", &WaterSortGameController::bubbleObject)
      .Field("_extendedLevelList", &WaterSortGameController::_extendedLevelList)
      .Field("_successHolderLocation", &WaterSortGameController::_successHolderLocation)
      .Field("successSound", &WaterSortGameController::successSound);
}

void WaterSortGameController::OnCreate() {
  ThreeDimWorldControllerBase::OnCreate();
  ViewportLimits = Vec2(cameraWidth / 2);
}

void WaterSortGameController::OnDisable() { PauseGame(); }

// --- Choosing and building a level ---

void WaterSortGameController::SetLevelData(int index, bool isExtended) {
  if (isExtended) {
    // The level and its recipe come from two lists by the same index, so both must reach that far;
    // otherwise the fallback level is used with an empty recipe.
    const bool known = index >= 0 && index < static_cast<int>(_extendedLevelList.size()) &&
                       index < static_cast<int>(_winningHolders.size());
    _selectedLevelData = known ? _extendedLevelList[index] : _levelHolderData;
    _winningHolderData = known ? _winningHolders[index] : std::string();
    hasRewardedHolder = true;
  } else {
    _winningHolderData.clear();
    const std::string orderText = LevelOrderText();
    const std::optional<std::vector<int>> order = water_sort::ParseLevelOrder(orderText);
    if (!order) {
      // A remote order that cannot be read plays the levels in their own order.
      LogWarning("COLORWATERSORT Level Order Remote Config is not accurate - length: {0} , Order: {1}",
                 Split(orderText, ',').size(), orderText);
    } else if (index >= 0 && index < static_cast<int>(order->size())) {
      // The order is a lookup from the requested place to a level: with 2,0,1 a request for 0
      // plays level 2. An index outside the order is used as it is.
      index = (*order)[index];
    }
    if (index == -1) {
      _selectedLevelData = _levelHolderData;
    } else {
      const bool listed = index >= 0 && index < static_cast<int>(_levelList.size());
      _selectedLevelData = listed ? _levelList[index] : _levelHolderData;
      hasRewardedHolder = true;
    }
  }
  _winningLiquids.clear();
  LoadLevel(false);
}

void WaterSortGameController::LoadLevel(bool isGamePlayResetButtonPressed) {
  solved = false;
  // A success routine still waiting would otherwise report the new level as won.
  StopTasks(kSuccessTask);
  if (_selectedLevelData.empty()) _selectedLevelData = _levelHolderData;
  try {
    _level = WaterColorSortLevel::Parse(_selectedLevelData);
  } catch (const std::exception& error) {
    LogError("COLORWATERSORT level cannot be read, the fallback level plays: {0}", error.what());
    // The recipe belonged to the level that failed, so it is dropped with it. The second parse is
    // outside the try, so the fallback level has to be readable or its error goes on to the
    // caller.
    _selectedLevelData = _levelHolderData;
    _winningHolderData.clear();
    _level = WaterColorSortLevel::Parse(_levelHolderData);
  }
  // The extra tube is an empty column added at the end. The test for the last index below and
  // RecordUnlockedExtraTube both count on it being last.
  if (hasRewardedHolder) _level.map.emplace_back();
  const std::vector<std::vector<LiquidData>> columns = _level.LiquidDataMap();
  const std::vector<Vec2> positions = PositionsForHolders(static_cast<int>(columns.size()));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    SceneObject& object = The<Resources>().Spawn(_holderTemplate, &Owner());
    object.name = Format("Tube{0}", i + 1);
    object.SetLocalPosition(positions[i]);
    Holder* holder = object.Find<Holder>();
    if (!holder) {
      object.Destroy();
      throw Error("{0} is no tube", _holderTemplate.name);
    }
    if (i + 1 == columns.size() && hasRewardedHolder) {
      holder->NeedsReward = true;
      if (_isRewardGiven) {
        holder->AfterRewardedAdWatched();
      } else {
        holder->ResetRewardedStatus();
      }
    }
    holder->Init(columns[i]);
    _holders.emplace_back(holder);
  }
  if (!IsCustomerMode()) {
    SetActive(bubbleObject, false);
    SetActive(_extendedVersionObjects, false);
    for (const auto& face : _customerFaces) SetActive(face, false);
    for (const auto& face : _smilingFaces) SetActive(face, false);
    return;
  }
  // After a reset the same customer stays; another is drawn only when a level has been newly
  // chosen.
  if (!isGamePlayResetButtonPressed && !_customerFaces.empty()) {
    _selectedCustomer = The<Random>().Range(0, static_cast<int>(_customerFaces.size()));
  }
  ShowCustomer();
  CalculateWinningData();
}

void WaterSortGameController::ShowCustomer() {
  SetActive(bubbleObject, true);
  for (const auto& face : _smilingFaces) SetActive(face, false);
  for (std::size_t i = 0; i < _customerFaces.size(); ++i) {
    SetActive(_customerFaces[i], static_cast<int>(i) == _selectedCustomer);
  }
  SetActive(_extendedVersionObjects, true);
  const std::vector<int> units = water_sort::RecipeUnits(_winningHolderData);
  for (std::size_t k = 0; k < _winningHolderLiquids.size(); ++k) {
    const Handle<Image>& drop = _winningHolderLiquids[k];
    if (!drop) continue;
    // Each unit of the recipe colours one drop and the drops left over are hidden: units 2, 2, 5
    // with four drops give two drops in colour 2, one in colour 5 and a hidden fourth.
    drop->Owner().SetActive(k < units.size());
    if (k < units.size() && _sampleLiquid) drop->tint = _sampleLiquid->ColorOf(units[k]);
  }
}

void WaterSortGameController::CalculateWinningData() { _winningLiquids = water_sort::ParseRecipe(_winningHolderData); }

std::vector<Vec2> WaterSortGameController::PositionsForHolders(int count, float /*expectWidth*/) {
  _minXDistanceBetweenHolders = water_sort::HolderSpacing(IsCustomerMode());
  return water_sort::PositionsForHolders(count, IsCustomerMode());
}

// --- Restarting ---

void WaterSortGameController::RecordUnlockedExtraTube() {
  // Has to run before DestroyHolders, since it asks the last tube. It sets the flag but does not
  // clear it, so an unlocked tube stays unlocked through further resets of the same part.
  if (hasRewardedHolder && !_holders.empty() && _holders.back() && _holders.back()->IsRewardGiven()) {
    _isRewardGiven = true;
  }
}

void WaterSortGameController::DestroyHolders() {
  // The pour runs as a task of a tube that is about to go, so EndTransfer cannot be counted on to
  // clear the flag, and later taps would stay held back. The queue and the last status hold
  // handles to these tubes, so they are emptied too.
  _isTransfer = false;
  _queuedTaps.clear();
  for (const Handle<Holder>& holder : _holders) {
    if (holder) holder->Owner().Destroy();
  }
  _holders.clear();
  _lastHolderStatus.clear();
}

void WaterSortGameController::ResetGame(int levelNumber, bool fromResetButton, bool fromSuccess) {
  // After a success the unlock is not noted, so the next part can start with its extra tube
  // locked.
  if (!fromSuccess) RecordUnlockedExtraTube();
  DestroyHolders();
  if (fromResetButton) {
    LoadLevel(true);
  } else {
    SetLevelData(levelNumber, true);
  }
}

void WaterSortGameController::ResetGame() {
  RecordUnlockedExtraTube();
  DestroyHolders();
  LoadLevel(true);
}

void WaterSortGameController::PauseGame() {
  for (const Handle<Holder>& holder : _holders) {
    // Settle leaves no pour in the air, so the transfer flag and the waiting taps go with it;
    // otherwise the board would stay closed to taps.
    if (holder) holder->Settle();
  }
  _isTransfer = false;
  _queuedTaps.clear();
}

void WaterSortGameController::Dispose() {
  StopAllTasks();
  for (const Handle<Holder>& holder : _holders) {
    if (holder) holder->Owner().Destroy();
  }
  _holders.clear();
}

// --- Touches and taps ---

void WaterSortGameController::TranslateInput(Vec2 fingerPosition) {
  ViewportTouchPosition = fingerPosition + Vec2(0.5f);
  // A finger at 0 stays at 0 and one at 0.5 lands on the full limit. With cameraWidth 10 and scale
  // 1 the limits are 5, so 0.25 becomes 2 * 0.25 * 5 = 2.5.
  TranslatedTouchPosition = 2.0f * fingerPosition * ViewportLimits * scale;
  IsInputInsideLimits = IsObjectInsideLimits(TranslatedTouchPosition, 1);
}

void WaterSortGameController::OnFingerDown(Vec2 fingerPosition) {
  if (!isActive) return;
  IsTouchOn = true;
  TranslateInput(fingerPosition);
  const Vec2 p = TranslatedTouchPosition;
  // Walks a copy, so a click that changes _holders does not disturb the loop. The first match
  // takes the tap, so where the areas of two tubes overlap the one built earlier wins.
  for (const Handle<Holder>& holder : std::vector(_holders)) {
    if (!holder) continue;
    // A lifted tube is taken where it rests too, so a tap on it never falls through to the one behind.
    const Vec2 foot = holder->Owner().LocalPosition();
    if (foot.x - kHitHalfWidth < p.x && p.x < foot.x + kHitHalfWidth && foot.y - kHitBelow < p.y &&
        p.y < foot.y + kHitAbove) {
      OnClickHolder(*holder);
      return;
    }
  }
}

void WaterSortGameController::OnClickHolder(Holder& holder) {
  const bool customer = IsCustomerMode();
  if (_isTransfer) {
    if (queueTapsWhilePouring && !solved && _queuedTaps.size() < kQueuedTaps) _queuedTaps.emplace_back(&holder);
    return;
  }
  if (!customer && holder.IsFullAndSuccess()) return;
  Holder* lifted = nullptr;
  for (const Handle<Holder>& each : _holders) {
    if (each && each->IsPending()) {
      lifted = each.Get();
      break;
    }
  }
  if (!isActive) return;
  // A locked tube is neither lifted nor poured into: a tap on it lowers the lifted tube and offers
  // the video.
  if (holder.NeedsReward && !holder.IsRewardGiven()) {
    if (lifted) lifted->ClearPending();
    ShowRewardedFromColorWaterSortGamePlay(&holder);
    return;
  }
  if (lifted && lifted != &holder) {
    const TubeContents target = holder.Contents();
    // An empty tube refuses nothing. Otherwise a full one refuses, and without a customer so does
    // one with another colour on top: colour 3 over colour 5 is refused there, while with a
    // customer it may be poured. target.back() is reached only when the target holds something.
    const bool refused =
        !target.empty() && (holder.IsFull() || (!customer && lifted->TopLiquid() &&
                                                target.back().groupId != lifted->TopLiquid()->GroupId()));
    if (refused && answerRefusedPours) {
      StartSpillBack(*lifted, holder);
      OnRefusedPourDelegate.Raise();
      return;
    }
    if (refused) {
      lifted->ClearPending();
      holder.StartPending();
      return;
    }
    if (!customer) _lastHolderStatus = _holders;
    StartPour(*lifted, holder);
    return;
  }
  // Reached when nothing is lifted or when the lifted tube itself was tapped, so the same tap
  // raises or lowers. An empty tube has nothing to pour and stays down.
  if (holder.Liquids().empty()) return;
  if (holder.IsPending()) {
    holder.ClearPending();
  } else {
    holder.StartPending();
  }
}

void WaterSortGameController::StartPour(Holder& source, Holder& target) {
  _isTransfer = true;
  source.Owner().SetAsLastSibling();
  if (source.GetSortingGroup()) source.GetSortingGroup()->sortingOrder = 1;
  if (source.HolderIcon()) source.HolderIcon()->sortingOrder = 1;
  if (source.LiquidLine()) source.LiquidLine()->sortingOrder = -1;
  const Handle<WaterSortGameController> self = this;
  const Handle<Holder> into = &target;
  const bool customer = IsCustomerMode();
  // The lambda captures nothing and takes handles as parameters. A coroutine copies its parameters
  // into its own frame, while captures would be gone with the temporary lambda after the first
  // suspension. The handles are tested after the wait, as the game or the target may no longer
  // exist.
  source.StartTask(
      [](Handle<Holder> from, Handle<Holder> to, Handle<WaterSortGameController> game, bool customer) -> Task {
        co_await from->MoveAndTransferLiquid(to, customer, [game] {
          // Runs when the liquid has settled, before the tube goes home, so a win may already be
          // set when EndTransfer looks at the waiting taps.
          if (!game) return;
          game->OnPouredDelegate.Raise();
          game->CheckAndGameOver();
        });
        if (!game) co_return;
        if (!customer && to && to->IsFullAndSuccess()) to->PlaySuccess();
        game->EndTransfer();
      }(&source, into, self, customer));
}

void WaterSortGameController::StartSpillBack(Holder& source, Holder& target) {
  _isTransfer = true;
  source.Owner().SetAsLastSibling();
  if (source.GetSortingGroup()) source.GetSortingGroup()->sortingOrder = 1;
  if (source.HolderIcon()) source.HolderIcon()->sortingOrder = 1;
  const Handle<WaterSortGameController> self = this;
  // A refused pour raises no poured event and is not tested for a win; it only holds taps back
  // until the tube is home again.
  source.StartTask([](Handle<Holder> from, Handle<Holder> to, Handle<WaterSortGameController> game) -> Task {
    co_await from->SpillBack(to);
    if (game) game->EndTransfer();
  }(&source, &target, self));
}

void WaterSortGameController::EndTransfer() {
  // Cleared before the replay, or OnClickHolder would put each tap straight back in the queue. The
  // queue is taken out whole, so taps added during the loop go into an empty one.
  _isTransfer = false;
  const std::vector<Handle<Holder>> taps = std::exchange(_queuedTaps, {});
  for (const Handle<Holder>& holder : taps) {
    if (solved) return;
    // A tap that starts another pour keeps those after it for when that one has settled too.
    if (holder) OnClickHolder(*holder);
  }
}

// --- Winning ---

std::vector<TubeContents> WaterSortGameController::AllContents() const {
  std::vector<TubeContents> tubes;
  // A missing tube gives empty contents rather than being left out, so that the index ServedTube
  // returns still fits _holders.
  for (const Handle<Holder>& holder : _holders) tubes.push_back(holder ? holder->Contents() : TubeContents{});
  return tubes;
}

void WaterSortGameController::CheckAndGameOver() {
  if (solved) return;
  if (IsCustomerMode()) {
    if (_winningLiquids.empty()) CalculateWinningData();
    const int served = water_sort::ServedTube(AllContents(), _winningLiquids);
    if (served >= 0) OverTheGame(_holders[served]);
    return;
  }
  if (water_sort::IsSorted(AllContents())) OverTheGame();
}

void WaterSortGameController::OverTheGame(Handle<Holder> winningHolder) {
  // exchange returns the old value while setting the new one, so a second call leaves here and the
  // success task starts once for each load.
  if (std::exchange(solved, true)) return;
  if (!IsCustomerMode() || !winningHolder) {
    StartTask(SuccessRoutine(), std::string(kSuccessTask));
    return;
  }
  // Closes the extra-time popup and stops the stopwatch, so that time cannot run out on a customer
  // already served. The cell is tested because only the timed level sets it.
  if (const auto basalto = OrteliaGames::BasaltoCore::Basalto::Instance()) {
    basalto->Unmount<ExtraTimePopUpControllerController>();
  }
  if (cellManager) cellManager->StopTimer();
  winningHolder->EnableWinningItems();
  winningHolder->PlaySuccess();
  StartTask(SuccessRoutineExtended(winningHolder), std::string(kSuccessTask));
}

void WaterSortGameController::PlayParticles() {
  if (_particleSystem) {
    _particleSystem->Owner().SetActive(true);
    _particleSystem->Play();
  }
  if (!successSound.empty() && AudioManager::IsCreated()) AudioManager::Instance()->PlaySFX(successSound);
}

Task WaterSortGameController::SuccessRoutine() {
  co_await NextFrame();
  co_await Seconds(kSuccessPause);
  PlayParticles();
  co_await Seconds(kSuccessPause);
  OnSuccessDelegate.Raise();
}

Task WaterSortGameController::SuccessRoutineExtended(Handle<Holder> winningHolder) {
  SetActive(bubbleObject, false);
  if (winningHolder && _successHolderLocation) {
    winningHolder->MoveHolderForSuccess(_successHolderLocation->WorldPosition());
  }
  for (std::size_t i = 0; i < _smilingFaces.size(); ++i) {
    const bool chosen = static_cast<int>(i) == _selectedCustomer;
    SetActive(_smilingFaces[i], chosen);
    // The two lists of faces are paired by index, and the customers' list may be the shorter one.
    if (chosen && i < _customerFaces.size()) SetActive(_customerFaces[i], false);
  }
  co_await Seconds(kSuccessPause);
  PlayParticles();
  co_await Seconds(kSuccessPause);
  OnSuccessDelegate.Raise();
}

// --- The extra tube ---

void WaterSortGameController::OnHint() {
  if (!hasRewardedHolder) return;
  for (const Handle<Holder>& holder : _holders) {
    if (holder && holder->NeedsReward && !holder->IsRewardGiven()) {
      ShowRewardedFromColorWaterSortGamePlay(holder);
      return;
    }
  }
}

void WaterSortGameController::ShowRewardedFromColorWaterSortGamePlay(Handle<Holder> holder) {
  LogInfo("COLORWATERSORT rewarded clicked");
  // The handle is tested because a reset may destroy the tube while the video runs. Only the tube
  // learns of the unlock here; the controller's own flag follows at a later reset, through
  // RecordUnlockedExtraTube.
  const auto succeeded = [holder] {
    SendWithSnapShot("ev_cws_hint_rewarded_click");
    SendWithSnapShot("ev_cws_hint_rewarded_complete");
    if (holder && !holder->IsRewardGiven()) holder->AfterRewardedAdWatched();
  };
  const auto failed = [] {
    SendWithSnapShot("ev_cws_hint_rewarded_click");
    SendWithSnapShot("ev_cws_hint_rewarded_failed");
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(kHintPlacement), succeeded, failed, std::string(kHintPlacement));
}

}  // namespace quorbit
