#pragma once

#include <string>

#include "engine/core/format.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/transition.h"

namespace quorbit {

// Drives a figure on screen, such as the mascot: numbered clips "anim1", "anim2" and on, and the default clip
// "animation", all on the first track. Level mechanics and the animation events of scenes call it. Disabling it
// brings back music track 1, which a scene may have stopped through it.
class SkeletonControl : public Component {
 public:
  static void Describe(Type<SkeletonControl>& type);

  void SkeletonAnimPaused() { animController->SetTimeScale(0); }
  void SkeletonAnimResume() { animController->SetTimeScale(1); }
  void SkeletonAnimSpeedChange(float value) { animController->SetTimeScale(value); }
  // Makes the clip the current one and loops it, unless changes are held back.
  void SkeletonAnimChanged(int numb);
  // Plays the clip for one pass, then goes back to the current one.
  void SkeletonAnimOneTimePlay(int numb);
  // Plays the clip for one pass and holds its last pose.
  void SkeletonOneTimePlayDefault() { SkeletonOneTimePlayName(std::string(kDefaultClip)); }
  void SkeletonOneTimePlayName(const std::string& animName);
  void SkeletonAnimChangedString(const std::string& animName) { PlayAtNormalSpeed(animName, true); }
  void SkeletonAnimChangedStringWithoutLoop(const std::string& animName) { PlayAtNormalSpeed(animName, false); }
  // While true, SkeletonAnimChanged is ignored.
  void SetIsTopChange(bool value) { isStopChange = value; }
  void BgMusicStop(bool smooth);
  // For the sound objects that animation events leave behind.
  void DestroySFX(Handle<SceneObject> sfxObject);

 protected:
  void OnStart() override;
  void OnDisable() override;

 protected:
  static constexpr std::string_view kDefaultClip = "animation";
  static constexpr Skeleton::Playback kLooping{.track = 0, .loop = true};

  static std::string ClipNumbered(int numb) { return "anim" + ToText(numb); }
  void PlayAtNormalSpeed(const std::string& clip, bool loop);

  // Figures of their own, such as the race's, start in their own way with these.
  Handle<Skeleton> animController;
  int activeState = 0;
  bool isStopChange = false;
  Handle<Transition> startTransition;
};

}  // namespace quorbit
