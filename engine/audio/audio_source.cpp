/*
 * Lets a component play sounds through the Mixer. Start makes a Voice, which the source and the
 * mixer then share: the source writes its atomic settings, and the mixer plays it and marks it
 * ended. OnLateUpdate drops the ended voices and passes the current settings to the rest. The
 * clip's own voice is also held in own, so that Play, Pause and SetClip can single it out from the
 * one-shots.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace quorbit {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("sound", &AudioSource::sound, Primary{})
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("mute", &AudioSource::mute)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Handler("Play", &AudioSource::Play)
      .Handler("Pause", &AudioSource::Pause)
      .Handler("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<const SoundClip> value) {
  // The old voice stays in playing until the next late update sweeps it out. Clearing sound as
  // well means that a null value leaves Play with nothing to start.
  if (own) std::exchange(own, nullptr)->ended = true;
  sound = {};
  clip = std::move(value);
}

void AudioSource::Play() {
  // The exchange resumes and tests in one step: it yields true if the voice was paused, and then
  // nothing new is started. A voice that was sounding is ended instead, and the clip begins again.
  if (own && !own->ended && own->paused.exchange(false)) return;
  if (own) own->ended = true;
  own = Start(clip ? clip : The<SoundLibrary>().Load(sound), 1, loop);
}

void AudioSource::Pause() {
  if (own) own->paused = true;
}

void AudioSource::Stop() {
  for (const Playing& entry : std::exchange(playing, {})) entry.voice->ended = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<const SoundClip> shot, float volumeScale) {
  Start(std::move(shot), volumeScale, false);
}

bool AudioSource::IsPlaying() const {
  // One-shots count too, so this can be true while the clip itself is paused or over.
  return std::ranges::any_of(playing, [](const Playing& entry) { return !entry.voice->ended && !entry.voice->paused; });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
  std::erase_if(playing, [](const Playing& entry) { return entry.voice->ended.load(); });
  for (const Playing& entry : playing) Steer(entry);
  if (own) own->loop = loop;
}

std::shared_ptr<Voice> AudioSource::Start(std::shared_ptr<const SoundClip> started, float volumeScale, bool looping) {
  if (!started || !IsLive()) return nullptr;
  const Playing& entry = playing.emplace_back(std::make_shared<Voice>(std::move(started)), volumeScale);
  entry.voice->loop = looping;
  // The voice gets its gain and pitch before the mixer can see it. Otherwise its first block could
  // sound at the default full gain, even on a muted source.
  Steer(entry);
  The<Mixer>().Add(entry.voice);
  return entry.voice;
}

void AudioSource::Steer(const Playing& entry) const {
  // The clamp covers the source's volume but not volumeScale, so a one-shot with a scale of 2 at
  // volume 0.8 gets a gain of 1.6.
  entry.voice->gain = mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * entry.volumeScale;
  entry.voice->pitch = pitch;
}

}  // namespace quorbit
