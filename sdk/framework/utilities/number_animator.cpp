/*
 * Counts a shown integer towards a target over a set duration, one formatted step per Tick.
 */
#include "sdk/framework/utilities/number_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace quorbit::OrteliaGames::inline Utilities {

std::string NumberAnimator::DefaultFormatter(int value) { return Format("{0:n0}", value); }

void NumberAnimator::InitializeValue(int shown) {
  value = shown;
  setText(textFormatter(value));
}

void NumberAnimator::UpdateValue(int target) {
  // Starting from the value now shown lets a new target in mid-count continue without a jump.
  from = value;
  to = target;
  t = 0;
  animate = true;
}

void NumberAnimator::Tick(float deltaTime) {
  if (!animate) return;
  if (t >= 1) {
    animate = false;
    return InitializeValue(to);
  }
  // From 10 to 20 at t = 0.25 gives 12.5, shown as 12. The clamp matters for large values, which a
  // float cannot hold exactly and might round past an end.
  const float exact =
      static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * std::max(t, 0.0f);
  // Halves go to the even neighbour.
  InitializeValue(static_cast<int>(std::clamp<long>(std::lrint(exact), std::min(from, to), std::max(from, to))));
  // Without a positive duration the next Tick lands on the target.
  t = duration > 0 ? t + deltaTime / duration : 1;
}

}  // namespace quorbit::OrteliaGames::inline Utilities
