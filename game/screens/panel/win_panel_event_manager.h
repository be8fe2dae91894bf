#pragma once

#include <string>

#include "game/screens/panel/win_panel_state.h"

namespace quorbit {

// Names the analytics events and the ad tag of a claim on the level-complete panel, and sends them. It holds nothing:
// each call is given the claim count it reports and the panel's mode.
class WinPanelEventManager {
 public:
  // A plain claim of 25 or 50, or a wheel's claim of the first or the second kind.
  enum class AnalyticsState { win25 = 0, win50 = 1, winPointer25 = 2, winPointer50 = 3 };

  // The plain panel counts up to one claim as the first; the wheel counts two or more as its "pointer1".
  static AnalyticsState EventState(int adWatchCount, const WinPanelStateControl& control);
  static std::string GetAdmostEventName(int adWatchCount, const WinPanelStateControl& control);

  // A claim was tapped, free or not.
  static void SendRewardedClickEvents(int adWatchCount, const WinPanelStateControl& control);
  // Its ad has started.
  static void SendRewardedShowEvents(int adWatchCount, const WinPanelStateControl& control);
  // A rewarded claim has been granted: Adjust first, then Firebase.
  static void SendRewardedCompleteEvents(int adWatchCount, const WinPanelStateControl& control);
  static void SendAnalyticsEvents(int adWatchCount, const WinPanelStateControl& control);
};

}  // namespace quorbit
