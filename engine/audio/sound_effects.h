#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/motion/transition.h"
#include "engine/scene/resources.h"

namespace quorbit {

// Plays the sounds that belong to no AudioSource: those of transitions, and the click of controls.
class SoundEffects {
 public:
  void Play(const SoundRef& sound, float volume = 1, float pitch = 1) const;

  // The global switch. The game keeps it in step with the player's setting.
  bool enabled = true;
};

// {sound: melt}. It takes no time in its chain.
class SoundTransition : public Transition {
 public:
  static void Describe(Type<SoundTransition>& type);

 private:
  Tween Build() override;

  SoundRef sound;
  float volume = 1;
  float pitch = 1;
};

class AudioConfig : public Asset {
 public:
  static void Describe(Type<AudioConfig>& type);

  SoundRef click;
};

void RegisterAudioTypes(TypeRegistry& types);

// The load hook that gives every button and toggle its click.
void SoundControlClicks();

}  // namespace quorbit
