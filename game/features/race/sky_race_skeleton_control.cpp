/*
 * Plays the entry clip once, then loops the idle clip, whose number is read only when that idle
 * starts.
 */
#include "game/features/race/sky_race_skeleton_control.h"

namespace quorbit {

void SkyRaceSkeletonControl::OnStart() {
  SkeletonControl::OnStart();
  if (!animController) return;
  animController->SetTimeScale(1);
  animController->Play("01start", {.track = 0, .loop = false}).Subscribe(this, [this] {
    animController->Play("02idle" + ToText(activeState), kLooping);
  });
}

}  // namespace quorbit
