#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/content_ref.h"

namespace quorbit {

// All sound is mono, at this rate.
inline constexpr int kSampleRate = 44100;

struct SoundClip {
  // Throws for anything but a whole WAV file of 16-bit mono at kSampleRate.
  static SoundClip FromWav(std::string_view bytes);

  float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }

  std::vector<std::int16_t> samples;
};

// Samples run from -1 to 1.
std::string EncodeWav(std::span<const float> samples);

struct SoundCategory {
  static constexpr std::string_view kName = "sound";

  // A bare name is an effect's: "melt" is "SoundFX/melt".
  static std::string PathOf(const std::string& name) { return name.find('/') == name.npos ? "SoundFX/" + name : name; }
};

using SoundRef = ContentRef<SoundCategory>;

// The packed sounds, by their path below content/sound: "SoundFX/Click", "BackgroundMusic/1".
class SoundLibrary {
 public:
  // Null when there is no such sound, or when it is broken, which is reported once.
  std::shared_ptr<const SoundClip> Load(const std::string& path);
  std::shared_ptr<const SoundClip> Load(const SoundRef& sound) {
    return sound ? Load(SoundCategory::PathOf(sound.name)) : nullptr;
  }

 private:
  std::map<std::string, std::shared_ptr<const SoundClip>> clips;
};

}  // namespace quorbit
