/*
 * Turns a claim's count and the panel's mode into one row of names, and sends those names to
 * Firebase or Adjust. EventState picks the row's index, NamesOf reads that row from kNames, and
 * each public sender takes the field for its own step of the claim. Nothing is kept between calls,
 * so the calls for one claim need the same count and mode, or their events come from different
 * rows.
 */
#include "game/screens/panel/win_panel_event_manager.h"

#include <array>
#include <string_view>

#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"

namespace quorbit {
namespace {

using OrteliaGames::KestruneModule::IAdjustAnalyticsService;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;

constexpr std::string_view kClaimClick = "ev_rw_claim_click";
// Two claims or more: the second kind of claim.
constexpr int kSecondClaim = 2;

struct ClaimNames {
  std::string_view adTag;
  std::string_view click;
  std::string_view show;
  std::string_view complete;
  std::string_view adjust;
};

// By AnalyticsState.
constexpr std::array<ClaimNames, 4> kNames = {{
    {AppConstants::Compliment25RW, AppConstants::FIRRWCompClaim1Click, AppConstants::FIRRWCompClaim1Show,
     AppConstants::FIRRWCompClaim1Complete, "rw_complement_25"},
    {AppConstants::Compliment50RW, AppConstants::FIRRWCompClaim2Click, AppConstants::FIRRWCompClaim2Show,
     AppConstants::FIRRWCompClaim2Cpmplete, "rw_complement_50"},
    {AppConstants::ComplimentPointer25XRW, AppConstants::FIRRWCompClaimPointer1Click,
     AppConstants::FIRRWCompClaimPointer1Show, AppConstants::FIRRWCompClaimPointer1Complete,
     "rw_complement_pointer_25x"},
    {AppConstants::ComplimentPointer50XRW, AppConstants::FIRRWCompClaimPointer2Click,
     AppConstants::FIRRWCompClaimPointer2Show, AppConstants::FIRRWCompClaimPointer2Complete,
     "rw_complement_pointer_50x"},
}};

// The enum's value is the index, so the rows must stay in the enum's order; at() throws for a
// value that has no row.
const ClaimNames& NamesOf(int adWatchCount, const WinPanelStateControl& control) {
  return kNames.at(static_cast<std::size_t>(WinPanelEventManager::EventState(adWatchCount, control)));
}

// Without the service the event is dropped and no profile snapshot is taken; with it, the game
// manager must exist.
void SendToFirebase(std::string_view event) {
  if (auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>()) {
    firebase->SendCustom(std::string(event), GameManager::Instance()->GetProfileSnapShot());
  }
}

void SendToAdjust(std::string_view event) {
  if (auto* adjust = Kestrune::Service<IAdjustAnalyticsService>()) adjust->SendCustom(std::string(event));
}

}  // namespace

WinPanelEventManager::AnalyticsState WinPanelEventManager::EventState(int adWatchCount,
                                                                      const WinPanelStateControl& control) {
  switch (control.State()) {
    // A count of 0 or 1 gives win25, row 0; a count of 2 gives win50, row 1.
    case WinPanelState::NORMAL: return adWatchCount < kSecondClaim ? AnalyticsState::win25 : AnalyticsState::win50;
    case WinPanelState::WITHWHEELS:
      // The wheel runs the other way round: a count of 1 gives winPointer50, row 3, and 2 gives
      // winPointer25, row 2.
      return adWatchCount < kSecondClaim ? AnalyticsState::winPointer50 : AnalyticsState::winPointer25;
    // GIFTBOX lands here, so that NamesOf has a row for this mode too.
    default: return AnalyticsState::winPointer50;
  }
}

std::string WinPanelEventManager::GetAdmostEventName(int adWatchCount, const WinPanelStateControl& control) {
  return std::string(NamesOf(adWatchCount, control).adTag);
}

void WinPanelEventManager::SendRewardedClickEvents(int adWatchCount, const WinPanelStateControl& control) {
  SendToFirebase(kClaimClick);
  SendToFirebase(NamesOf(adWatchCount, control).click);
}

void WinPanelEventManager::SendRewardedShowEvents(int adWatchCount, const WinPanelStateControl& control) {
  SendToFirebase(NamesOf(adWatchCount, control).show);
}

// Three events go out: the row's own completion, then a general show and a general completion that
// are the same for every row.
void WinPanelEventManager::SendRewardedCompleteEvents(int adWatchCount, const WinPanelStateControl& control) {
  SendToFirebase(NamesOf(adWatchCount, control).complete);
  SendToFirebase(AppConstants::FIRRewardedShow);
  SendToFirebase(AppConstants::FIRRewardedComplete);
}

void WinPanelEventManager::SendAnalyticsEvents(int adWatchCount, const WinPanelStateControl& control) {
  SendToAdjust(NamesOf(adWatchCount, control).adjust);
}

}  // namespace quorbit
