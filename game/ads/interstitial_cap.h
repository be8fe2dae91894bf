#pragma once

#include "engine/core/date_time.h"

namespace quorbit {

// The game's own distance between interstitials, on top of the ad module's: a delay at the start of the first session,
// and a cap after each interstitial. Both run on the device's local clock, which the caller passes in. Until the
// timers are started both ends lie in the past, so nothing is held back.
class InterstitialCap {
 public:
  static constexpr bool kDefaultStartCountingAtDismiss = true;
  static constexpr double kDefaultCapSeconds = 30;
  static constexpr double kDefaultDelaySeconds = 90;

  // A first session also waits out the delay.
  void StartTimers(DateTime now, bool isFirstSession);
  void Restart(DateTime now) { availableDate = now.AddSeconds(capSeconds); }
  bool HasEnded(DateTime now) const { return initialDelay <= now && availableDate <= now; }

  DateTime InitialDelayEnd() const { return initialDelay; }
  DateTime AvailableDate() const { return availableDate; }

  // Whether the cap runs from an interstitial's close, or from the moment it is asked to show.
  bool startCountingCapAtDismiss = kDefaultStartCountingAtDismiss;
  double capSeconds = kDefaultCapSeconds;
  double delaySeconds = kDefaultDelaySeconds;

 private:
  DateTime initialDelay;
  DateTime availableDate;
};

}  // namespace quorbit
