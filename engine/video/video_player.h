#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/image.h"
#include "engine/video/video_file.h"

namespace quorbit {

struct VideoCategory {
  static constexpr std::string_view kName = "video";
};

// A clip of content/video, as a field.
using VideoRef = ContentRef<VideoCategory>;

// Plays a video into the Image on its object, on real time. A clip that is missing or broken is logged, raises
// onError, and stops. Disabling the player stops it too.
class VideoPlayer : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);

  // Opens the clip in the next frame, shows its first picture and raises onPrepared.
  void Prepare() { wanted = true; }
  // Prepares it first if need be.
  void Play() { wanted = playing = true; }
  void Pause() { playing = false; }
  void Stop();

  bool IsPrepared() const { return decoder != nullptr; }
  bool IsPlaying() const { return playing && IsPrepared(); }
  // Null until it has been prepared.
  std::shared_ptr<const Texture> Frame() const { return frame; }

  VideoRef clip;
  std::filesystem::path file;  // Played in place of the clip.
  bool loop = false;
  bool playOnEnable = false;

  Signal<> onPrepared;
  Signal<> onLoopPoint;  // At the end, whether or not it then starts again.
  Signal<std::string> onError;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  void Open();
  // False at the end of the clip.
  bool Advance(double seconds);

  std::unique_ptr<VideoDecoder> decoder;
  std::shared_ptr<Texture> frame;
  bool wanted = false;
  bool playing = false;
  double time = 0;
  double frameEnd = 0;
};

void RegisterVideoTypes(TypeRegistry& types);

}  // namespace quorbit
