#pragma once

#include "game/startup/platform/skeleton_control.h"

namespace quorbit {

// The race character of the race screens: a figure driven as any other, which first rises in with its clip "01start"
// and then idles in "02idle" followed by its current clip number.
class SkyRaceSkeletonControl : public SkeletonControl {
 public:
  static void Describe(Type<SkyRaceSkeletonControl>& type) { type.Base<SkeletonControl>(); }

 protected:
  void OnStart() override;
};

}  // namespace quorbit
