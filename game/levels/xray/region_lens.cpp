/*
 * Turns trigger contacts into transitions on hidden pictures: entering stores an index, and
 * leaving reuses it without looking at what was left.
 */
#include "game/levels/xray/region_lens.h"

#include "game/levels/level_script.h"

namespace quorbit {
namespace {

constexpr int kShow = 0;
constexpr int kHide = 1;

}  // namespace

void RegionLens::Describe(Type<RegionLens>& type) {
  type.Field("hiddenImages", &RegionLens::hiddenImages)
      .Field("colliders", &RegionLens::colliders)
      .Field("activeColliderIndex", &RegionLens::activeColliderIndex);
}

void RegionLens::OnTriggerEnter(Collider& other) {
  // Set before the picture plays and before OnRegionEntered, since both depend on the index; a
  // negative result leaves it as it was.
  if (const int place = IndexOf(colliders, other.Owner()); place >= 0) activeColliderIndex = place;
  PlayHiddenImage(kShow);
  OnRegionEntered();
}

void RegionLens::OnTriggerExit(Collider&) {
  PlayHiddenImage(kHide);
  OnRegionLeft();
}

void RegionLens::PlayHiddenImage(int transition) const {
  if (Addresses(hiddenImages, activeColliderIndex)) PlayTransition(hiddenImages[activeColliderIndex], transition);
}

}  // namespace quorbit
