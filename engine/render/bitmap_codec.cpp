/*
 * Turns picture files, whose alpha is straight, into textures, whose pixels hold colours already
 * multiplied by alpha, and back. Decoding checks the signature and the claimed size before it
 * unpacks pixels, then premultiplies each one. Encoding goes through StraightRgba, which divides
 * the alpha out again. Both report failure by throwing an Error.
 */
#include "engine/render/bitmap_codec.h"

#include <limits>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "engine/core/error.h"

namespace quorbit {
namespace {

constexpr int kChannels = 4;
constexpr int kOpaque = 255;
// A few bytes of a file can claim gigabytes of pixels.
constexpr int kLongestSide = 8192;

// Half the divisor is added to round to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
// 100.
std::uint8_t Premultiply(int channel, int alpha) { return (channel * alpha + kOpaque / 2) / kOpaque; }
// Alpha 0 leaves no colour to recover and cannot be divided by. The cap keeps a channel that
// exceeds its alpha within a byte. Rounding loses a little: 100 at alpha 128 comes back as (25500
// + 64) / 128 = 199.
std::uint8_t Unpremultiply(int channel, int alpha) {
  return alpha == 0 ? 0 : std::min(kOpaque, (channel * kOpaque + alpha / 2) / alpha);
}

}  // namespace

bool IsBitmap(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF"); }

Texture DecodeBitmap(std::string_view bytes) {
  if (!IsBitmap(bytes)) throw Error("the picture is neither a PNG nor a JPEG");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  // stb takes the length as an int, so a longer input is cut short rather than wrapped to a
  // negative length.
  const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
  int width = 0;
  int height = 0;
  int channels = 0;
  // Only the header is read here, so an oversized picture is refused before memory is taken for
  // its pixels.
  if (stbi_info_from_memory(data, length, &width, &height, &channels) && std::max(width, height) > kLongestSide) {
    throw Error("the picture is too large: {0}x{1}", width, height);
  }
  // Four channels are asked for whatever the file holds, so the loop below can step by kChannels.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, length, &width, &height, &channels, kChannels), stbi_image_free);
  if (!decoded) throw Error("the picture is damaged");

  Texture texture(width, height);
  const stbi_uc* in = decoded.get();
  for (Pixel& pixel : texture.Edit()) {
    pixel = {Premultiply(in[0], in[3]), Premultiply(in[1], in[3]), Premultiply(in[2], in[3]), in[3]};
    in += kChannels;
  }
  return texture;
}

std::string EncodePng(const Texture& texture) {
  std::string bytes;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &bytes, texture.Width(), texture.Height(), kChannels,
                              StraightRgba(texture).data(), 0)) {
    throw Error("cannot encode a PNG of {0}x{1}", texture.Width(), texture.Height());
  }
  return bytes;
}

Texture Resized(const Texture& texture, int width, int height) {
  Texture resized(width, height);
  // The pixels are blended premultiplied, so the colour of clear pixels does not bleed into edges.
  // A stride of 0 means rows without gaps.
  stbir_resize_uint8(reinterpret_cast<const std::uint8_t*>(texture.Pixels().data()), texture.Width(), texture.Height(),
                     0, reinterpret_cast<std::uint8_t*>(resized.Edit().data()), width, height, 0, kChannels);
  return resized;
}

std::vector<std::uint8_t> StraightRgba(const Texture& texture) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(texture.Pixels().size_bytes());
  for (const auto [r, g, b, a] : texture.Pixels()) {
    bytes.insert(bytes.end(), {Unpremultiply(r, a), Unpremultiply(g, a), Unpremultiply(b, a), a});
  }
  return bytes;
}

}  // namespace quorbit
