/*
 * Checks the mixer by recording what would be heard and measuring its peak, and checks playback,
 * clip loading and the synthesiser. Time advances through RunFor, so the durations in the tests
 * decide exactly where a clip stands.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_effects.h"
#include "engine/core/files.h"
#include "engine/core/yaml.h"
#include "tests/support/runtime_test.h"
#include "tools/pack/synthesiser.h"

namespace quorbit {
namespace {

class AudioTest : public RuntimeTest {
 protected:
  // The loudest sample of what is heard in the coming seconds, once it has been through a file.
  float PeakOver(double seconds) {
    The<Mixer>().StartRecording();
    RunFor(seconds);
    WriteFileAtomically(dataFolder / "mix.wav", EncodeWav(The<Mixer>().TakeRecording()));
    const auto [lowest, highest] = std::ranges::minmax(SoundClip::FromWav(ReadFile(dataFolder / "mix.wav")).samples);
    // The samples are widened to int before the sign changes, so -32768 becomes 32768 without
    // overflow.
    return static_cast<float>(std::max<int>(-lowest, highest)) / INT16_MAX;
  }
};

TEST_F(AudioTest, TheMixIsNeitherSilentNorClippedAndMuteSilencesIt) {
  AudioSource& source =
      Spawn("AudioSource: {sound: BackgroundMusic/1, loop: true, playOnEnable: true}").Get<AudioSource>();
  const float music = PeakOver(2);
  EXPECT_NEAR(music, 0.25, 0.1);
  source.volume = 0.1f;
  // The result is dropped: this short stretch lets the new volume take effect before the next
  // measurement.
  PeakOver(0.1);
  // The music may peak at 0.35 at most, and a tenth of that is 0.035.
  EXPECT_LT(PeakOver(1), 0.04);

  source.volume = 1;
  for (int i = 0; i < 8; ++i) source.PlayOneShot(The<SoundLibrary>().Load(SoundRef{"Success"}));
  // Eight effects on top of the music push the mix to its ceiling, which has to lie just short of
  // 1, where samples clip.
  EXPECT_NEAR(PeakOver(1), 0.95, 0.01);
  source.mute = true;
  PeakOver(0.1);
  EXPECT_EQ(PeakOver(1), 0);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillPauseLoopAndEndOnTime) {
  // No driver has this name, so opening the device fails. The variable is removed right after, to
  // leave later tests alone.
  setenv("SDL_AUDIODRIVER", "none-such", true);
  The<Mixer>().OpenDevice();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_THAT(log, Contains(HasSubstr("There is no sound")));

  AudioSource& source = Spawn("AudioSource:").Get<AudioSource>();
  // One second of silence. It plays for 0.5 s, the 5 s of pause do not count, and 0.45 s more make
  // 0.95, so it still plays. Another 0.1 s takes it past the end.
  source.SetClip(std::make_shared<SoundClip>(std::vector<std::int16_t>(kSampleRate)));
  source.Play();
  RunFor(0.5);
  source.Pause();
  RunFor(5);
  source.Play();
  RunFor(0.45);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.1);
  EXPECT_FALSE(source.IsPlaying());
  source.loop = true;
  source.Play();
  RunFor(5);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TransitionsObeyTheGlobalSwitch) {
  Transition& transition = Spawn("plays: {sound: pop}").Get<Transition>();
  for (const bool enabled : {true, false}) {
    The<SoundEffects>().enabled = enabled;
    transition.Play();
    EXPECT_EQ(PeakOver(1) > 0.3, enabled);
  }
}

TEST_F(AudioTest, ABrokenClipIsReportedOnceAndAMissingOneNotAtAll) {
  const TemporaryFolder assets;
  // The 100 samples alone take 200 bytes at 16 bits, so 80 bytes cut the clip short.
  WriteFileAtomically(assets / "sound/cut.wav", EncodeWav(std::vector<float>(100)).substr(0, 80));
  options.assetFolder = assets.Path();
  Restart();
  for (const std::string path : {"cut", "cut", "missing"}) EXPECT_EQ(The<SoundLibrary>().Load(path), nullptr);
  // Three loads fail but leave one fault: the second try at the broken clip and the missing file
  // add none.
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(AudioTest, TheSynthesiserIsInTuneAndNamesMistakes) {
  const auto samples = Synthesise(ParseYaml("{step: 1, tracks: {play: flute, notes: '- A5'}}", "s.yaml"));
  // Each rise through zero begins a new period, so counting them over one second gives the pitch
  // in hertz, 880 for A5.
  int rises = 0;
  for (int i = kSampleRate + 1; i < 2 * kSampleRate; ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(rises, 880, 1);
  EXPECT_EQ(ErrorFrom([] { Synthesise(ParseYaml("tracks:\n  notes: C5 H2", "s.yaml")); }),
            "s.yaml:2: expected a note such as C5 or F#4, found \"H2\"");
}

}  // namespace
}  // namespace quorbit
