#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace quorbit {

// One sounding of a clip. Whoever started it steers it from the main thread while the mixer reads it on another.
struct Voice {
  explicit Voice(std::shared_ptr<const SoundClip> clip) : clip(std::move(clip)) {}

  const std::shared_ptr<const SoundClip> clip;
  std::atomic<float> gain = 1;
  std::atomic<float> pitch = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> paused = false;
  std::atomic<bool> ended = false;  // Setting it stops the voice.

  // The mixer's own.
  double position = 0;
  float lastGain = -1;
};

// Adds the voices up, and turns the sum down where it would clip. Until a device is opened the frame clock moves the
// voices on, so sounds begin and end on time in a silent game too.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  // Without a sound device it logs why, and the game stays silent.
  void OpenDevice();

  void Add(std::shared_ptr<Voice> voice);

  // Without a device: keeps what would have been heard from now on, until it is taken.
  void StartRecording() { recording.emplace(); }
  std::vector<float> TakeRecording() { return *std::exchange(recording, std::nullopt); }

 private:
  void Mix(std::span<float> output);
  void RunSilently();

  std::mutex mutex;
  std::vector<std::shared_ptr<Voice>> voices;
  float limiterGain = 1;
  bool suspended = false;
  std::uint32_t device = 0;
  double samplesDue = 0;
  std::optional<std::vector<float>> recording;
};

}  // namespace quorbit
