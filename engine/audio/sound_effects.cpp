/*
 * Plays sounds that need no component to own them, either from a transition or in answer to a
 * control's click. Both ways end in SoundEffects::Play, which hands a voice to the Mixer and keeps
 * no hold on it.
 */
#include "engine/audio/sound_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/control.h"

namespace quorbit {

void SoundEffects::Play(const SoundRef& sound, float volume, float pitch) const {
  // The switch is read when a sound starts, so turning it off does not cut short those already
  // sounding.
  const auto clip = enabled ? The<SoundLibrary>().Load(sound) : nullptr;
  if (!clip) return;
  const auto voice = std::make_shared<Voice>(clip);
  voice->gain = volume;
  voice->pitch = pitch;
  The<Mixer>().Add(voice);
}

void SoundTransition::Describe(Type<SoundTransition>& type) {
  type.Base<Transition>()
      .Field("clip", &SoundTransition::sound, Verb{"sound"})
      .Field("volume", &SoundTransition::volume)
      .Field("pitch", &SoundTransition::pitch);
}

Tween SoundTransition::Build() {
  // The fields are read when the tween runs, not when it is built, so the transition must outlive
  // its tween.
  return Instantly([this] { The<SoundEffects>().Play(sound, volume, pitch); });
}

void AudioConfig::Describe(Type<AudioConfig>& type) { type.Field("click", &AudioConfig::click); }

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioSource, SoundTransition, AudioConfig>(); }

void SoundControlClicks() {
  The<ControlEvents>().clicked.Subscribe([](Control&) {
    // The config is looked up at each click, and without one the click is silent.
    if (const auto* config = The<Resources>().LoadConfig<AudioConfig>()) The<SoundEffects>().Play(config->click);
  });
}

}  // namespace quorbit
