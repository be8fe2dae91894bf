/*
 * Drives the audio manager through its play, stop, fade and mute calls and reads the state of its
 * two sources, one for music and one for effects. Start initializes the manager, which logs both
 * settings and begins track 1 if music is on; settings that should hold at the start must
 * therefore be changed before it. currentBgIndex tells which track is current, with 0 for none.
 * Fades advance only while RunFor moves the clock.
 */
#include "game/startup/audio/audio_manager.h"

#include "engine/core/preferences.h"
#include "game/startup/settings.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class AudioManagerTest : public RuntimeTest {
 protected:
  AudioManager& Start() {
    AudioManager& audio = *AudioManager::Instance();
    audio.Initialize();
    return audio;
  }

  static AudioSource& Music(const AudioManager& audio) { return *audio.bgmPlayer; }
  static AudioSource& Effects(const AudioManager& audio) { return *audio.sfxPlayer; }

  static float LengthOf(const std::string& path) { return The<SoundLibrary>().Load(path)->Seconds(); }
};

TEST_F(AudioManagerTest, TrackOnePlaysOnceUntilItIsStoppedAndNotWhileMusicIsOff) {
  AudioManager& audio = Start();
  EXPECT_THAT(log, Contains("MUSIC FX: True"));
  EXPECT_THAT(log, Contains("SOUND FX: True"));
  EXPECT_EQ(audio.currentBgIndex, 1);
  EXPECT_TRUE(Music(audio).IsPlaying());
  EXPECT_FLOAT_EQ(Music(audio).volume, 0.7f);

  audio.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(Music(audio).volume, 0.5f);
  audio.PlayBGMusic(1);
  // Asking for the track that is already current changes nothing, so the volume is not scaled
  // again.
  EXPECT_FLOAT_EQ(Music(audio).volume, 0.5f);

  audio.StopBGMusic(false);
  EXPECT_FALSE(Music(audio).IsPlaying());
  EXPECT_EQ(audio.currentBgIndex, 0);
  audio.PlayBGMusic(1);
  EXPECT_TRUE(Music(audio).IsPlaying());
  // A fresh start plays at 0.7 of the set volume: 0.5 * 0.7 = 0.35.
  EXPECT_FLOAT_EQ(Music(audio).volume, 0.35f);

  Settings::SetMusic(false);
  audio.StopBGMusic(false);
  audio.PlayBGMusic(1);
  audio.PlayBGSmoothMusic(1);
  // Long enough for a smooth change to have run its course, had one been started.
  RunFor(2);
  EXPECT_FALSE(Music(audio).IsPlaying());
  EXPECT_EQ(audio.currentBgIndex, 0);
}

TEST_F(AudioManagerTest, ASmoothChangeFallsSwitchesAndRisesToFullVolumeAndASmoothStopPutsTheVolumeBack) {
  AudioManager& audio = Start();
  // Brings the index back to 0, so the checks below can see the moment at which the change makes
  // track 1 current.
  audio.StopBGMusic(false);
  audio.PlayBGSmoothMusic(1);
  RunFor(0.3);
  // The fall is 0.55 in 0.55 seconds, one unit a second, so 0.3 seconds take 0.7 down to 0.4. The
  // index moves only at the switch.
  EXPECT_NEAR(Music(audio).volume, 0.4f, 0.02f);
  EXPECT_EQ(audio.currentBgIndex, 0);
  RunFor(0.3);  // From 0.7 it falls to 0.15 in 0.55 seconds.
  EXPECT_EQ(audio.currentBgIndex, 1);
  EXPECT_TRUE(Music(audio).IsPlaying());
  RunFor(0.7);  // And rises to full in 0.6.
  EXPECT_NEAR(Music(audio).volume, 1, 0.01f);

  audio.StopBGMusic(true);
  // The index drops at once, while the track is still heard until its fade ends.
  EXPECT_EQ(audio.currentBgIndex, 0);
  RunFor(0.5);
  EXPECT_TRUE(Music(audio).IsPlaying());
  RunFor(0.6);
  EXPECT_FALSE(Music(audio).IsPlaying());
  // The volume is back at full after the stop, so the next track does not start silent.
  EXPECT_NEAR(Music(audio).volume, 1, 0.01f);
}

// A fade that a later call has overtaken neither starts nor stops anything, and leaves the volume as it was.
TEST_F(AudioManagerTest, APlayOrAStopEndsTheFadeOfItsSource) {
  // Runs first, waits 0.2 seconds, runs then, and looks at the given source once any fade would be
  // over.
  struct Case {
    const char* name;
    std::function<void(AudioManager&)> first;
    std::function<void(AudioManager&)> then;
    std::function<AudioSource&(const AudioManager&)> source;
    bool playing;
    float volume;
  };
  const Case cases[] = {
      {"music switched off while a change fades", [](AudioManager& audio) { audio.PlayBGSmoothMusic(1); },
       [](AudioManager& audio) {
         Settings::SetMusic(false);
         audio.StopBGMusic(false);
       },
       Music, false, 0.7f},
      {"music started while it fades out", [](AudioManager& audio) { audio.StopBGMusic(true); },
       [](AudioManager& audio) { audio.PlayBGMusic(1); }, Music, true, 0.7f},
      {"an effect started while effects fade out",
       [](AudioManager& audio) {
         audio.PlaySFX("whoosh", true);
         audio.StopSFX(true);
       },
       [](AudioManager& audio) { audio.PlaySFX("Success", true); }, Effects, true, 1},
  };
  for (const Case& test : cases) {
    // The first case turns music off, so each pass turns it on again before Start.
    Settings::SetMusic(true);
    AudioManager& audio = Start();
    audio.StopBGMusic(false);
    test.first(audio);
    RunFor(0.2);
    test.then(audio);
    RunFor(2);
    EXPECT_EQ(test.source(audio).IsPlaying(), test.playing) << test.name;
    EXPECT_FLOAT_EQ(test.source(audio).volume, test.volume) << test.name;
    // The next pass needs a new manager with its starting volumes, not the one this case has
    // changed.
    audio.Owner().Destroy();
    Step();
  }
}

TEST_F(AudioManagerTest, AMissingEffectIsLoggedAndPlaysNothing) {
  AudioManager& audio = Start();
  audio.PlaySFX("no_such_effect");
  // The name is looked up under SoundFX/, and the log gives that full path.
  EXPECT_THAT(log, Contains("Audio Clip : SoundFX/no_such_effect is null"));
  EXPECT_FALSE(Effects(audio).IsPlaying());
}

TEST_F(AudioManagerTest, EffectsThatAreOffAtStartStaySilentUntilTheyAreTurnedOn) {
  Settings::SetSoundFX(false);
  std::vector<bool> raised;
  // Subscribed after the setting was changed, so the one value recorded comes from the start of
  // the manager.
  Settings::SoundFxEvent().Subscribe([&](bool on) { raised.push_back(on); });
  AudioManager& audio = Start();
  EXPECT_THAT(log, Contains("SOUND FX: False"));
  EXPECT_THAT(raised, ElementsAre(false));
  EXPECT_EQ(Effects(audio).volume, 0);
  audio.PlaySFX("Click");
  EXPECT_FALSE(Effects(audio).IsPlaying());

  // The volume is set while effects are off, and unmuting must bring up this value, not the one
  // from the start.
  audio.SetVolume(0.8f);
  Settings::SetSoundFX(true);
  audio.MuteSFX(false);
  EXPECT_FLOAT_EQ(Effects(audio).volume, 0.8f);
  audio.PlaySFX("Click");
  EXPECT_TRUE(Effects(audio).IsPlaying());
}

TEST_F(AudioManagerTest, ALoopingEffectSoundsThroughSingleOnesUntilTheEffectsStop) {
  AudioManager& audio = Start();
  audio.PlaySFX("whoosh", true);
  audio.PlaySFX("Click");
  audio.PlaySFX("Success");
  // Outlasts one run of either sound, so only a loop can still be playing.
  RunFor(LengthOf("SoundFX/whoosh") + LengthOf("SoundFX/Success") + 1);
  EXPECT_TRUE(Effects(audio).IsPlaying());
  audio.StopSFX(false);
  EXPECT_FALSE(Effects(audio).IsPlaying());

  // The same clip without the loop flag ends by itself, which shows that the earlier loop has not
  // stuck to the source.
  audio.PlaySFX("whoosh");
  RunFor(LengthOf("SoundFX/whoosh") + 0.1);
  EXPECT_FALSE(Effects(audio).IsPlaying());
}

}  // namespace
}  // namespace quorbit
