/*
 * Plays a clip by decoding against a clock of its own and copying the due picture into a texture
 * that the Image shows. Play and Prepare only set flags; OnUpdate opens the file, advances it and
 * handles errors.
 */
#include "engine/video/video_player.h"

#include "engine/core/asset_folder.h"

namespace quorbit {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip, Primary{})
      .Field("loop", &VideoPlayer::loop)
      .Field("playOnEnable", &VideoPlayer::playOnEnable)
      .Field("onPrepared", &VideoPlayer::onPrepared)
      .Field("onLoopPoint", &VideoPlayer::onLoopPoint)
      .Field("onError", &VideoPlayer::onError)
      .Handler("Play", &VideoPlayer::Play)
      .Handler("Pause", &VideoPlayer::Pause)
      .Handler("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Stop() {
  wanted = playing = false;
  decoder.reset();
}

void VideoPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void VideoPlayer::OnUpdate() {
  if (!wanted) return;
  try {
    if (!decoder) {
      Open();
      onPrepared.Raise();
    } else if (playing && !Advance(std::min(The<Clock>().PreciseRealDeltaTime(), Clock::kLongestFrame))) {
      // Done before the signal, so that a handler calling Play after a stop starts the clip again.
      loop ? Open() : Stop();
      onLoopPoint.Raise();
    }
  } catch (const Error& error) {
    Stop();
    LogError("{0} cannot be played: {1}", file.empty() ? clip.name : file.string(), error.what());
    onError.Raise(error.what());
  }
}

void VideoPlayer::Open() {
  // The decoder only moves forward, so looping opens the file anew.
  decoder =
      std::make_unique<VideoDecoder>(file.empty() ? The<AssetFolder>().Path("video/" + clip.name + ".mp4") : file);
  if (!decoder->Next()) throw Error("video: the clip has no frames");
  time = 0;
  frameEnd = decoder->FrameSeconds();
  frame = std::make_shared<Texture>(decoder->Width(), decoder->Height());
  decoder->CopyTo(*frame);
  Owner().GetOrAdd<Image>().texture = frame;
}

bool VideoPlayer::Advance(double seconds) {
  time += seconds;
  bool moved = false;
  // With frames of 0.04 seconds and frameEnd at 0.04, a time of 0.13 decodes three frames, ending
  // at 0.16, and copies only the last.
  while (time + Clock::kTolerance >= frameEnd) {
    const auto due = decoder->Next();
    if (!due) return false;
    frameEnd = *due + decoder->FrameSeconds();
    moved = true;
  }
  if (moved) decoder->CopyTo(*frame);
  return true;
}

void RegisterVideoTypes(TypeRegistry& types) { types.Add<VideoPlayer>(); }

}  // namespace quorbit
