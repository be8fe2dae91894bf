/*
 * Mixes the voices into one mono stream, driven from one of two sides. With a device, SDL calls
 * Mix on its audio thread; without one, RunSilently runs in the Animation phase and either mixes
 * into the recording or just moves the positions on. The mutex guards the list of voices, while a
 * voice's settings are atomics that its owner may change at any moment. A voice leaves the list
 * once it is marked ended, by its owner or by reaching its end.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"

namespace quorbit {
namespace {

// At 44100 samples a second this is about 23 ms, which is also how long a change of gain takes to
// spread.
constexpr int kDeviceBlock = 1024;
constexpr float kCeiling = 0.95f;
// The limiter's gain climbs by 4 a second, so it is back from 0.5 to 1 in an eighth of a second.
constexpr float kLimiterRecoveryPerSample = 4.0f / kSampleRate;

void AddVoice(Voice& voice, std::span<float> output) {
  const auto& samples = voice.clip->samples;
  const auto length = static_cast<double>(samples.size());
  const bool loop = voice.loop;
  // A negative pitch counts as 0, which holds the voice in place, since position must not fall
  // below the first sample.
  const double step = std::max<float>(voice.pitch, 0);

  // A change of gain is spread over the block, since a sudden one clicks.
  const float to = voice.ended || voice.paused ? 0 : voice.gain.load();
  // A negative lastGain marks a voice not yet heard: it starts at its full gain, so the attack of
  // the sound is not softened.
  const float from = voice.lastGain < 0 ? to : voice.lastGain;
  voice.lastGain = to;
  // A pause first fades out over one block. After that the position stands still, and resuming
  // fades in from there.
  if (voice.paused && from == 0) return;

  for (std::size_t i = 0; i < output.size() && voice.position < length; ++i) {
    const auto index = static_cast<std::size_t>(voice.position);
    // Past the last sample a loop blends into its first one, and other sounds blend into silence.
    const float next = index + 1 < samples.size() ? samples[index + 1] : loop ? samples[0] : 0;
    const float sample = samples[index] + (next - samples[index]) * static_cast<float>(voice.position - index);
    output[i] += sample / INT16_MAX * (from + (to - from) * i / output.size());
    voice.position += step;
    if (loop && voice.position >= length) voice.position = std::fmod(voice.position, length);
  }
  if (voice.position >= length) voice.ended = true;
}

}  // namespace

Mixer::Mixer() {
  Runtime::Current().On(Phase::Animation).Subscribe([this] { RunSilently(); });
  The<Application>().pauseChanged.Subscribe([this](bool paused) {
    suspended = paused;
    if (device) SDL_PauseAudioDevice(device, paused);
  });
}

Mixer::~Mixer() {
  // Closing the device stops the callback, which must happen before the voices and the mutex are
  // destroyed.
  if (!device) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBlock;
  wanted.userdata = this;
  wanted.callback = [](void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };

  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No changes to the format are allowed, so SDL converts if the hardware differs, and Mix can
  // count on mono floats at kSampleRate.
  if (started) device = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
  if (device) return SDL_PauseAudioDevice(device, suspended);
  LogWarning("There is no sound: {0}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
  const std::lock_guard lock(mutex);
  voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::lock_guard lock(mutex);
  for (const auto& voice : voices) AddVoice(*voice, output);
  std::erase_if(voices, [](const auto& voice) { return voice->ended.load(); });

  for (float& sample : output) {
    // A loud sample lowers the gain at once, and quiet ones let it recover slowly. A sum of 1.9
    // allows 0.95 / 1.9 = 0.5 and comes out at 0.95.
    limiterGain = std::min(limiterGain + kLimiterRecoveryPerSample, kCeiling / std::max(std::abs(sample), kCeiling));
    sample *= limiterGain;
  }
}

void Mixer::RunSilently() {
  if (device || suspended) return;
  samplesDue += std::min(The<Clock>().PreciseRealDeltaTime(), Clock::kLongestFrame) * kSampleRate;
  const auto count = static_cast<std::size_t>(samplesDue);
  // The fraction is carried over to keep time exact: at 144 frames a second 306.25 samples are
  // due, so three frames take 306 and the fourth 307.
  samplesDue -= count;

  if (recording) {
    recording->resize(recording->size() + count);
    return Mix(std::span(*recording).last(count));
  }
  // Nobody is listening, so the voices only move on.
  std::erase_if(voices, [&](const auto& voice) {
    const auto length = static_cast<double>(voice->clip->samples.size());
    if (!voice->paused) voice->position += count * std::max<double>(voice->pitch, 0);
    if (voice->loop) voice->position = std::fmod(voice->position, length);
    if (voice->position >= length) voice->ended = true;
    return voice->ended.load();
  });
}

}  // namespace quorbit
