/*
 * Builds the player profile that events carry. FillProfileSnapShot refills the map held by the
 * GameManager from the active level and the Duskel inventory, and ToEventParameters puts its
 * entries into a separate parameter set for one event.
 */
#include "game/analytics/profile_snapshot.h"

#include "game/analytics/dimensions.h"
#include "game/flow/game_manager.h"
#include "sdk/services/inventory/duskel.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// The ad status is not tracked yet; the reports expect the dimension all the same.
constexpr std::string_view kNoAdStatus = "0";

std::string Owned(std::string_view itemId) { return ToText(Duskel::GetOwnedQuantity(itemId)); }

}  // namespace

std::map<std::string, Value>& FillProfileSnapShot(GameManager& game, bool withPlaytime) {
  std::map<std::string, Value>& snapShot = game.SnapShot;
  // Without the clear, a key added by an earlier caller, or the playtime of an earlier request,
  // would still be in the map.
  snapShot.clear();
  snapShot[std::string(Dimensions::FIRParamLevel)] = ToText(game.ActiveLevel.LN);
  snapShot[std::string(Dimensions::FIRParamQuestion)] = ToText(game.ActiveLevel.LQ);
  // When it is not asked for, the key is missing altogether, so a reader must not count on finding
  // it.
  if (withPlaytime) snapShot[std::string(Dimensions::FIRParamPlaytime)] = game.Playtime;
  snapShot[std::string(Dimensions::FIRParamCosmetic)] = Owned(DuskelItemIds::Cosmetic);
  snapShot[std::string(Dimensions::FIRParamVuzedPointTotal)] = Owned(DuskelItemIds::Brainpoint);
  snapShot[std::string(Dimensions::FIRParamHint)] = Owned(DuskelItemIds::Hint);
  snapShot[std::string(Dimensions::FIRParamSkip)] = Owned(DuskelItemIds::Skip);
  snapShot[std::string(Dimensions::FIRParamKey)] = Owned(DuskelItemIds::Key);
  snapShot[std::string(Dimensions::FIRParamAdStatus)] = std::string(kNoAdStatus);
  return snapShot;
}

EventParameters ToEventParameters(const std::map<std::string, Value>& snapShot) {
  EventParameters parameters = EventParameters::Empty();
  for (const auto& [key, value] : snapShot) parameters[key] = value;
  return parameters;
}

}  // namespace quorbit
