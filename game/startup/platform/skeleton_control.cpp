/*
 * Plays a figure's clips and passes music requests on to the AudioManager. The methods share the
 * figure's time scale and activeState, the number of the clip to return to. A pause and a held
 * last pose are both a time scale of 0, so PlayAtNormalSpeed and SkeletonOneTimePlayName set it
 * back to 1 before they play.
 */
#include "game/startup/platform/skeleton_control.h"

#include "game/startup/audio/audio_manager.h"

namespace quorbit {

void SkeletonControl::Describe(Type<SkeletonControl>& type) {
  type.Field("animController", &SkeletonControl::animController)
      .Field("activeState", &SkeletonControl::activeState)
      .Field("isStopChange", &SkeletonControl::isStopChange)
      .Field("startTransition", &SkeletonControl::startTransition)
      .Handler("SkeletonAnimPaused", &SkeletonControl::SkeletonAnimPaused)
      .Handler("SkeletonAnimResume", &SkeletonControl::SkeletonAnimResume)
      .Handler("SkeletonAnimSpeedChange", &SkeletonControl::SkeletonAnimSpeedChange)
      .Handler("SkeletonAnimChanged", &SkeletonControl::SkeletonAnimChanged)
      .Handler("SkeletonAnimOneTimePlay", &SkeletonControl::SkeletonAnimOneTimePlay)
      .Handler("SkeletonOneTimePlayDefault", &SkeletonControl::SkeletonOneTimePlayDefault)
      .Handler("SkeletonOneTimePlayName", &SkeletonControl::SkeletonOneTimePlayName)
      .Handler("SkeletonAnimChangedString", &SkeletonControl::SkeletonAnimChangedString)
      .Handler("SkeletonAnimChangedStringWithoutLoop", &SkeletonControl::SkeletonAnimChangedStringWithoutLoop)
      .Handler("SetIsTopChange", &SkeletonControl::SetIsTopChange)
      .Handler("BgMusicStop", &SkeletonControl::BgMusicStop)
      .Handler("DestroySFX", &SkeletonControl::DestroySFX);
}

void SkeletonControl::SkeletonAnimChanged(int numb) {
  // A held-back change is dropped, not queued: activeState keeps its old number, and ending the
  // hold does not bring the new clip.
  if (isStopChange) return;
  activeState = numb;
  PlayAtNormalSpeed(ClipNumbered(numb), true);
}

void SkeletonControl::SkeletonAnimOneTimePlay(int numb) {
  // The clip loops, so that the figure never stands still between the end of its pass and the next clip.
  animController->Play(ClipNumbered(numb), kLooping).Subscribe(this, [this] {
    // activeState is read when this runs, not when the pass began. The one-time clip never becomes
    // the current one.
    animController->Play(ClipNumbered(activeState), kLooping);
  });
}

void SkeletonControl::SkeletonOneTimePlayName(const std::string& animName) {
  animController->SetTimeScale(1);
  // The clip is played as looping, so stopping time at the end of the pass is what keeps it from
  // starting over.
  animController->Play(animName, kLooping).Subscribe(this, [this] { animController->SetTimeScale(0); });
}

void SkeletonControl::BgMusicStop(bool smooth) { AudioManager::Instance()->StopBGMusic(smooth); }

void SkeletonControl::DestroySFX(Handle<SceneObject> sfxObject) {
  if (sfxObject) sfxObject->Destroy();
}

void SkeletonControl::OnStart() {
  // The transition is optional.
  if (startTransition) startTransition->PlaySet();
}

// Runs at every disable, whether or not BgMusicStop was called before.
void SkeletonControl::OnDisable() { AudioManager::Instance()->PlayBGMusic(1); }

void SkeletonControl::PlayAtNormalSpeed(const std::string& clip, bool loop) {
  animController->SetTimeScale(1);
  animController->Play(clip, {.track = 0, .loop = loop});
}

}  // namespace quorbit
