/*
 * Routes music and effects through two sources and keeps a Fade for each, which records what the
 * running fade still owes: a volume to put back, a stop to carry out, or both. A play or an
 * immediate stop settles that debt with Cancel, while a new fade takes it over through TakeOver.
 * The coroutines then move the volume a little each frame.
 */
#include "game/startup/audio/audio_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/startup/app_constants.h"
#include "game/startup/settings.h"

namespace quorbit {

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Field("bgmPlayer", &AudioManager::bgmPlayer)
      .Field("sfxPlayer", &AudioManager::sfxPlayer)
      .Field("m_Volume", &AudioManager::m_Volume)
      .Handler("Initialize", &AudioManager::Initialize)
      .Handler("PlayBGMusic", &AudioManager::PlayBGMusic)
      .Handler("PlayBGSmoothMusic", &AudioManager::PlayBGSmoothMusic)
      .Handler("StopBGMusic", &AudioManager::StopBGMusic)
      .Handler("StopSFX", &AudioManager::StopSFX)
      .Handler("MuteSFX", &AudioManager::MuteSFX)
      .Handler("PlaySFX", &AudioManager::PlaySFX)
      .Handler("SetVolume", &AudioManager::SetVolume);
}

void AudioManager::Initialize() {
  if (isInitialized) return;
  if (!bgmPlayer) bgmPlayer = Owner().Add<AudioSource>();
  if (!sfxPlayer) sfxPlayer = Owner().Add<AudioSource>();
  // Set before the first track starts, because PlayBGMusic calls Initialize again and would
  // otherwise recurse without end.
  isInitialized = true;

  LogInfo("MUSIC FX: {0}", Settings::Music());
  if (Settings::Music()) PlayBGMusic(1);
  LogInfo("SOUND FX: {0}", Settings::SoundFX());
  if (!Settings::SoundFX()) {
    sfxPlayer->volume = 0;
    Settings::SetSoundFX(false);
  }
}

void AudioManager::PlayBGMusic(int index) {
  Initialize();
  if (!Settings::Music() || index == currentBgIndex) return;
  // Cancel may write the old volume back, so it has to come before the new one is set. With
  // m_Volume at 0.5 the track starts at 0.5 * 0.7 = 0.35.
  Cancel(musicFade, *bgmPlayer);
  bgmPlayer->volume = m_Volume * kMusicShare;
  StartTrack(index);
}

void AudioManager::PlayBGSmoothMusic(int index) {
  Initialize();
  if (!Settings::Music() || index == currentBgIndex) return;
  const float restore = TakeOver(musicFade, *bgmPlayer);
  musicFade.task = StartTask(SwitchTrack(index, restore));
}

void AudioManager::StopBGMusic(bool smooth) {
  Initialize();
  if (smooth) {
    FadeOut(musicFade, bgmPlayer);
  } else {
    Cancel(musicFade, *bgmPlayer);
    bgmPlayer->Pause();
  }
  currentBgIndex = 0;
}

void AudioManager::StopSFX(bool smooth) {
  Initialize();
  if (smooth) {
    FadeOut(effectsFade, sfxPlayer);
  } else {
    Cancel(effectsFade, *sfxPlayer);
    sfxPlayer->Stop();
  }
}

void AudioManager::MuteSFX(bool mute) {
  Initialize();
  sfxPlayer->volume = mute ? 0 : m_Volume;
  // A fade that ends later must not undo this.
  if (effectsFade.restore) effectsFade.restore = sfxPlayer->volume;
}

void AudioManager::PlaySFX(const std::string& name, bool loop) {
  Initialize();
  if (!Settings::SoundFX()) return;
  const std::string path = Format("{0}/{1}", AppConstants::FolderSFX, name);
  const auto clip = The<SoundLibrary>().Load(path);
  if (!clip) {
    LogInfo("Audio Clip : {0} is null", path);
    return;
  }
  // Comes after the clip check, so that a missing clip leaves a running fade alone. Without it the
  // fade would go on to silence and stop the new effect.
  Cancel(effectsFade, *sfxPlayer);
  if (loop) {
    sfxPlayer->SetClip(clip);
    sfxPlayer->loop = true;
    sfxPlayer->Play();
  } else {
    sfxPlayer->PlayOneShot(clip);
  }
}

void AudioManager::SetVolume(float value) {
  m_Volume = value;
  // Until then the sources may be null. The value is kept in m_Volume, where PlayBGMusic reads it.
  if (!isInitialized) return;
  bgmPlayer->volume = value;
  if (musicFade.restore) musicFade.restore = value;
}

void AudioManager::Cancel(Fade& fade, AudioSource& source) {
  fade.task.Stop();
  // The stop comes first, so that the volume does not jump back up while the old sound is still
  // playing.
  if (std::exchange(fade.stopsSource, false)) source.Stop();
  if (fade.restore) source.volume = *std::exchange(fade.restore, std::nullopt);
}

float AudioManager::TakeOver(Fade& fade, AudioSource& source) {
  fade.task.Stop();
  fade.stopsSource = false;
  // When a fade from 0.7 has come down to 0.3, this gives 0.7, so fades that interrupt one another
  // do not wear the volume down.
  return std::exchange(fade.restore, std::nullopt).value_or(source.volume);
}

void AudioManager::StartTrack(int index) {
  bgmPlayer->SetClip(The<SoundLibrary>().Load(Format("{0}/{1}", AppConstants::FolderBGMusic, index)));
  bgmPlayer->loop = true;
  bgmPlayer->Play();
  currentBgIndex = index;
}

void AudioManager::FadeOut(Fade& fade, Handle<AudioSource> source) {
  const float restore = TakeOver(fade, *source);
  fade.task = StartTask(FadeToSilence(&fade, source, restore));
}

Task AudioManager::SwitchTrack(int index, float restore) {
  musicFade.restore = restore;
  while (bgmPlayer->volume > kSwitchVolume) {
    bgmPlayer->volume -= The<Clock>().DeltaTime();
    co_await NextFrame();
  }
  // From 0.7 the fall to 0.15 takes about 0.55 seconds. The restore is used up here, so a Cancel
  // during the rise only stops the task.
  bgmPlayer->volume = *std::exchange(musicFade.restore, std::nullopt);
  StartTrack(index);
  while (bgmPlayer->volume < kFullVolume) {
    bgmPlayer->volume += The<Clock>().DeltaTime() * kRiseSpeed;
    co_await NextFrame();
  }
}

Task AudioManager::FadeToSilence(Fade* fade, Handle<AudioSource> source, float restore) {
  fade->restore = restore;
  fade->stopsSource = true;
  while (source->volume > 0) {
    source->volume -= The<Clock>().DeltaTime();
    co_await NextFrame();
  }
  fade->stopsSource = false;
  source->Stop();
  // The optional still holds a value here: Cancel and TakeOver empty it only after stopping this
  // task, and SetVolume and MuteSFX merely replace it.
  source->volume = *std::exchange(fade->restore, std::nullopt);
}

}  // namespace quorbit
