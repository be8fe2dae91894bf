#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// Plays one clip of its own, and any number of one-shots over it. Disabling it stops them all.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  ~AudioSource() override { Stop(); }

  // Stops the clip that was playing.
  void SetClip(std::shared_ptr<const SoundClip> value);

  // Starts the clip from its beginning, or goes on with it after a pause.
  void Play();
  void Pause();
  // The one-shots too.
  void Stop();
  // A null clip is passed over.
  void PlayOneShot(std::shared_ptr<const SoundClip> shot, float volumeScale = 1);
  bool IsPlaying() const;

  // Changes to these are heard from the end of the frame.
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playing {
    std::shared_ptr<Voice> voice;
    float volumeScale = 1;
  };

  std::shared_ptr<Voice> Start(std::shared_ptr<const SoundClip> started, float volumeScale, bool looping);
  void Steer(const Playing& entry) const;

  SoundRef sound;  // The clip, until another is set.
  bool playOnEnable = false;
  std::shared_ptr<const SoundClip> clip;
  std::shared_ptr<Voice> own;
  std::vector<Playing> playing;
};

}  // namespace quorbit
