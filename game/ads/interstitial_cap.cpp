/*
 * Starts the waits from one `now`, so the longer one decides.
 */
#include "game/ads/interstitial_cap.h"

namespace quorbit {

void InterstitialCap::StartTimers(DateTime now, bool isFirstSession) {
  if (isFirstSession) initialDelay = now.AddSeconds(delaySeconds);
  Restart(now);
}

}  // namespace quorbit
