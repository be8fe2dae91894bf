#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/animation_tracks.h"
#include "engine/render/image.h"

namespace quorbit {

// Plays named clips on a figure whose bones are the objects below it. A clip on the second track overrides one on the
// first where both have keys, and whatever no clip has keys for goes back to how it was found.
class Skeleton : public Component {
 public:
  static constexpr int kTrackCount = 2;

  struct Playback {
    int track = 0;
    bool loop = true;  // Otherwise the last pose is held.
  };

  static void Describe(Type<Skeleton>& type);
  void CheckContent() const override;

  // Fades from what the track was showing into a clip, and forgets the track's queue. The event is raised once, at the
  // end of the clip's first pass, unless the clip is replaced before then: subscribe at once and do not keep it.
  // Throws for a clip it lacks.
  Event<>& Play(const std::string& clip, Playback playback);
  void Play(const std::string& clip) { Play(clip, {}); }

  // The same, once each clip before it on the track has come to the end of a pass.
  Event<>& Queue(const std::string& clip, Playback playback);
  void Queue(const std::string& clip) { Queue(clip, {}); }

  // Stops every clip, and takes the rest pose at once.
  void ClearTracks();

  // Empty when the track has none.
  std::string ClipOn(int track) const;
  float ClipLength(const std::string& clip) const { return ClipNamed(clip).Length(); }

  // The image for something that the figure wears or holds. Throws for a slot it lacks.
  Image& Slot(const std::string& name) const;

  void SetTimeScale(float value) { timeScale = value; }

  // Set to 0 as a clip completes, it holds that clip's last pose, looping or not.
  float timeScale = 1;
  float fadeTime = 0.15f;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  struct Entry {
    std::string clip;
    bool loop = true;
    float time = 0;  // Within the present pass.
    bool completed = false;
    Event<> onComplete;
  };

  struct Track {
    std::deque<std::shared_ptr<Entry>> entries;  // The one playing, then the queue.
    Pose shown;
    Pose fadingFrom;
    float fadeLeft = 0;
  };

  const AnimationTracks& ClipNamed(const std::string& name) const;
  std::shared_ptr<Entry> MakeEntry(const std::string& clip, bool loop) const;
  void BeginFade(Track& track) const;
  void Advance(Track& track, float seconds);
  void LayOver(Pose& pose, Track& track);
  void ShowPose();

  std::map<std::string, AnimationTracks> clips;
  std::map<std::string, Handle<Image>> slots;
  std::vector<std::string> startWith;  // A looping clip for each track.

  std::array<Track, kTrackCount> tracks;
  Pose rest;  // Of the fields that clips are moving now.
};

}  // namespace quorbit
