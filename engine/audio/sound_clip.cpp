/*
 * Converts between WAV bytes and samples, and keeps loaded clips by path. Reading and writing
 * share WavHeader, so the one layout that EncodeWav writes is also the one that FromWav accepts.
 * SoundLibrary reads a file when its path is first asked for and hands out the same shared clip
 * from then on.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/asset_folder.h"

namespace quorbit {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

// The header of a WAV file that holds nothing but its samples.
std::string WavHeader(std::uint32_t sampleBytes) {
  std::string header;
  // Numbers are appended at the size of their own type, so the types of the constants below set
  // the layout: changing a uint16_t to an int would shift the rest of the header.
  const auto put = [&](auto... numbers) {
    (header.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  constexpr std::uint16_t kPcm = 1, kChannels = 1, kBytesPerSample = 2, kBitsPerSample = 16;
  // The header has 44 bytes, and RIFF's size field leaves out the first 8, hence 36.
  constexpr std::uint32_t kFormatSize = 16, kRestOfHeader = 36;
  header += "RIFF";
  put(kRestOfHeader + sampleBytes);
  header += "WAVEfmt ";
  put(kFormatSize, kPcm, kChannels, kSampleRate, kSampleRate * kBytesPerSample, kBytesPerSample, kBitsPerSample);
  header += "data";
  put(sampleBytes);
  return header;
}

}  // namespace

SoundClip SoundClip::FromWav(std::string_view bytes) {
  const auto data = bytes.substr(std::min(WavHeader(0).size(), bytes.size()));
  // The header that this much data should have is built and compared whole, so another rate,
  // stereo or an extra chunk is refused. Data without a single sample is refused too, as the mixer
  // divides by a looping clip's length.
  if (data.size() < 2 || !bytes.starts_with(WavHeader(data.size()))) throw Error("not a whole 16-bit mono WAV file");
  SoundClip clip{std::vector<std::int16_t>(data.size() / 2)};
  std::memcpy(clip.samples.data(), data.data(), clip.samples.size() * 2);
  return clip;
}

std::string EncodeWav(std::span<const float> samples) {
  std::string bytes = WavHeader(samples.size() * 2);
  for (const float sample : samples) {
    // Clamping comes first because a louder sample would not fit 16 bits. Both ends are symmetric:
    // -1 becomes -32767.
    const auto level = static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    bytes.append(reinterpret_cast<const char*>(&level), sizeof level);
  }
  return bytes;
}

std::shared_ptr<const SoundClip> SoundLibrary::Load(const std::string& path) {
  // The null entry goes in before the file is read, so a missing or broken sound is remembered as
  // null and not tried again.
  const auto [entry, isNew] = clips.try_emplace(path);
  if (isNew) {
    Guard("the sound " + path, [&] {
      const auto bytes = ReadFileIfExists(The<AssetFolder>().Path("sound/" + path + ".wav"));
      if (bytes) entry->second = std::make_shared<SoundClip>(SoundClip::FromWav(*bytes));
    });
  }
  return entry->second;
}

}  // namespace quorbit
