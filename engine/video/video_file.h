#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/texture.h"

// Video files, without their sound. Failures throw an Error.
namespace quorbit {

// Reads the frames of an MP4, WebM or AVI file in order.
class VideoDecoder {
 public:
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  int Width() const;
  int Height() const;
  double FrameSeconds() const;

  // Moves on to the next frame and answers when it is due. Empty at the end.
  std::optional<double> Next();
  // Writes that frame into a texture, scaled to its size.
  void CopyTo(Texture& texture);

 private:
  struct State;
  std::unique_ptr<State> state;
};

// Writes an MP4 file.
class VideoEncoder {
 public:
  VideoEncoder(const std::filesystem::path& file, int width, int height, int framesPerSecond);
  ~VideoEncoder();

  void Add(const Texture& frame);
  // Without this, the file cannot be played.
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace quorbit
