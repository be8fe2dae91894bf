#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// Plays the game's music and its sound effects, each on a source of its own, as the player's "Music" and "SoundFX"
// switches allow. Music track n is the sound "BackgroundMusic/n", and an effect is "SoundFX/" and its name.
//
// Fades run frame by frame on game time, so they hold still while the game is stopped. Each source has at most one:
// a play or a stop of a source ends the fade that was running on it, so a fade that was meant for an earlier call
// never starts music that has since been switched off, nor stops a sound that has just begun.
class AudioManager : public SceneSingleton<AudioManager> {
 public:
  static void Describe(Type<AudioManager>& type);

  // Once: gives the manager its two sources, starts track 1 when music is on, and silences the effects when they
  // are off. It also runs when the manager starts, and before any other operation that comes earlier.
  void Initialize();

  // Nothing happens while music is off, or when the track is the one that counts as playing.
  void PlayBGMusic(int index);
  // The same, with a fade: the music falls, the track changes, and it rises to full volume.
  void PlayBGSmoothMusic(int index);
  // Fades the music out and stops it, or pauses it at once. Either way no track counts as playing any more.
  void StopBGMusic(bool smooth);
  void StopSFX(bool smooth);
  void MuteSFX(bool mute);
  // Nothing happens while effects are off. A looping effect takes the place of the one before; a single one sounds
  // over whatever the effects source is playing.
  void PlaySFX(const std::string& name, bool loop = false);

  float Volume() const { return m_Volume; }
  // Reaches the music at once, from the moment the manager is initialised.
  void SetVolume(float value);

  Handle<AudioSource> bgmPlayer;
  Handle<AudioSource> sfxPlayer;
  bool isInitialized = false;
  int currentBgIndex = 0;  // 0 while no track counts as playing, even while one is still fading out.

 protected:
  void OnStart() override { Initialize(); }

 private:
  // What a source's running fade will do when it ends, so that an operation which ends it early can do it at once.
  struct Fade {
    TaskHandle task;
    std::optional<float> restore;  // The volume that the source had before.
    bool stopsSource = false;
  };

  // Ends the fade as it would have ended, without what it would have started.
  static void Cancel(Fade& fade, AudioSource& source);
  // Ends the fade for a new one, which should put back the volume that the source had before either.
  static float TakeOver(Fade& fade, AudioSource& source);

  void StartTrack(int index);
  void FadeOut(Fade& fade, Handle<AudioSource> source);
  Task SwitchTrack(int index, float restore);
  Task FadeToSilence(Fade* fade, Handle<AudioSource> source, float restore);

  // The music plays below full volume, and the fade of a track change goes this far down before the change.
  static constexpr float kMusicShare = 0.7f;
  static constexpr float kSwitchVolume = 0.15f;
  static constexpr float kFullVolume = 1;
  static constexpr float kRiseSpeed = 0.5f;  // Of the volume, a second. It falls at 1 a second.

  float m_Volume = 1;
  Fade musicFade;
  Fade effectsFade;
};

}  // namespace quorbit
