#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

// Textures to and from the bytes of picture files.
namespace quorbit {

// Whether the bytes begin as a PNG or a JPEG does.
bool IsBitmap(std::string_view bytes);

// Reads a PNG or a JPEG. Throws an Error for anything else, and for one that is damaged or unreasonably large.
Texture DecodeBitmap(std::string_view bytes);

std::string EncodePng(const Texture& texture);

Texture Resized(const Texture& texture, int width, int height);

// The pixels as most libraries want them: four bytes each, red first, not premultiplied.
std::vector<std::uint8_t> StraightRgba(const Texture& texture);

}  // namespace quorbit
