/*
 * Encodes a short clip and plays it back to test frame timing, looping and errors. The constructor
 * writes the clip and logs the player's events as words in the order they arrive. The red of a
 * frame's first pixel tells its number, which ShownFrame reads back.
 */
#include "engine/core/files.h"
#include "engine/video/video_player.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class VideoTest : public RuntimeTest {
 protected:
  // Ten frames in one second. The top half of each is redder than the one before; the bottom half is blue.
  VideoTest() {
    VideoEncoder encoder(dataFolder / "clip.mp4", 50, 32, 10);
    Texture picture(50, 32);
    for (int number = 0; number < 10; ++number) {
      const auto pixels = picture.Edit();
      std::ranges::fill(pixels, Pixel{0, 0, 200, 255});
      std::ranges::fill(pixels.first(pixels.size() / 2), Pixel{static_cast<std::uint8_t>(25 * number), 0, 0, 255});
      encoder.Add(picture);
    }
    encoder.Finish();
    player.file = dataFolder / "clip.mp4";
    player.onPrepared.Subscribe([this] { events.push_back("prepared"); });
    player.onLoopPoint.Subscribe([this] { events.push_back(Format("end@{0:0.0}", The<Clock>().RealTime())); });
    player.onError.Subscribe([this](auto) { events.push_back("error"); });
  }

  // Frames are 25 apart in red, so rounding forgives a coding error of up to 12.
  long ShownFrame() const { return std::lround(player.Owner().Get<Image>().texture->Pixels().front().r / 25.0); }

  VideoPlayer& player = Spawn("VideoPlayer: {loop: true}").Get<VideoPlayer>();
  std::vector<std::string> events;
};

TEST_F(VideoTest, AnEncodedClipShowsEachFrameOnTimeAndLoops) {
  player.Prepare();
  RunFor(1);
  EXPECT_NEAR(player.Frame()->Pixels().back().b, 200, 8);
  player.Play();
  // Half a frame in, so that each check falls in the middle of a frame's tenth of a second.
  RunFor(0.05);
  for (int number = 0; number < 13; ++number, RunFor(0.1)) EXPECT_EQ(ShownFrame(), number % 10);
  player.loop = false;
  RunFor(5);
  EXPECT_FALSE(player.IsPlaying());
  // Play starts at 1.0, so the first pass ends at 2.0. Loop is cleared at about 2.35, and the
  // second pass ends at 3.0 and stops.
  EXPECT_THAT(events, ElementsAre("prepared", "end@2.0", "end@3.0"));
}

TEST_F(VideoTest, BrokenClipsAndPlaylistsRaiseOneErrorEach) {
  const std::string whole = ReadFile(player.file);
  // The playlist names the good clip, which is still in the folder, so its error does not come
  // from a missing file.
  for (const std::string& bytes :
       {std::string(), whole.substr(0, whole.size() / 2), std::string("ffconcat version 1.0\nfile clip.mp4\n")}) {
    WriteFileAtomically(player.file = dataFolder / "broken.mp4", bytes);
    player.Play();
    RunFor(1);
  }
  EXPECT_THAT(events, ElementsAre("error", "error", "error"));
}

}  // namespace
}  // namespace quorbit
