/*
 * Keeps a GPU copy of each texture that a frame draws, either in a slot of the shared atlas or on
 * a page of its own. Prepare drops copies of dead textures, gives render targets their pages,
 * finds a place for the rest and uploads those whose version has changed. When a slot cannot be
 * found the atlas is laid out afresh from the current list. Find then turns a texture into a page
 * and uv rectangle, so it must follow Prepare.
 */
#include "engine/render/texture_store.h"

namespace quorbit {
namespace {

constexpr int kSmallestAtlas = 1024;
constexpr int kLargestAtlas = 4096;
constexpr int kMostSharedPixels = 512 * 512;
// Each slot repeats its edge this far, so that filtering does not reach its neighbours.
constexpr int kBorder = 1;

glm::ivec2 SizeOf(const Texture& texture) { return {texture.Width(), texture.Height()}; }
glm::ivec2 SlotSizeOf(const Texture& texture) { return SizeOf(texture) + 2 * kBorder; }

// 512x512 still shares the atlas, while 1400x10 does not, as its longer side is over 1365.
bool IsLarge(const Texture& texture) {
  return texture.Pixels().size() > kMostSharedPixels || std::max(texture.Width(), texture.Height()) > kLargestAtlas / 3;
}

// Clamping the source row repeats the top and bottom rows, corners included: a 1x1 texture becomes
// 3x3 pixels of one colour.
std::vector<Pixel> WithBorder(const Texture& texture) {
  const glm::ivec2 size = SlotSizeOf(texture);
  std::vector<Pixel> pixels;
  pixels.reserve(size.x * size.y);
  for (int y = 0; y < size.y; ++y) {
    const int sourceY = std::clamp(y - kBorder, 0, texture.Height() - 1);
    const auto row = texture.Pixels().subspan(sourceY * texture.Width(), texture.Width());
    pixels.insert(pixels.end(), kBorder, row.front());
    pixels.insert(pixels.end(), row.begin(), row.end());
    pixels.insert(pixels.end(), kBorder, row.back());
  }
  return pixels;
}

}  // namespace

TextureStore::Source TextureStore::MakeWhite() {
  const auto texture = std::make_shared<Texture>(1, 1);
  texture->Edit()[0] = {255, 255, 255, 255};
  return texture;
}

// May name a texture twice, which costs little, as placing and refreshing it again do nothing. The
// shared pointers keep the textures alive while Prepare works.
std::vector<TextureStore::Source> TextureStore::SourcesOf(const DrawList& list) const {
  std::vector<Source> textures{white};
  for (const DrawList::Pass& pass : list.passes) {
    for (const DrawList::Run& run : pass.runs) {
      if (run.texture) textures.push_back(run.texture);
    }
  }
  return textures;
}

void TextureStore::Prepare(const DrawList& list) {
  // First, since a new texture may have the address of one that is gone.
  std::erase_if(copies, [](const auto& copy) { return copy.second.source.expired(); });
  for (const DrawList::Pass& pass : list.passes) {
    if (!pass.target) continue;
    GiveOwnPage(pass.target);
    // A pass draws into this page. Marking it as current stops Refresh from writing the pixels in
    // main memory over what was drawn.
    copies.at(pass.target.get()).version = pass.target->Version();
  }
  const std::vector<Source> textures = SourcesOf(list);
  // The packer begins with a side of 0, so the first frame always fails here on the white texture,
  // and that creates the atlas.
  if (!std::ranges::all_of(textures, [&](const Source& texture) { return TryPlace(texture); })) RestartAtlas(textures);
  for (const Source& texture : textures) Refresh(*texture);
}

void TextureStore::GiveOwnPage(const Source& texture) {
  Copy& copy = copies[texture.get()];
  // Also moves a texture out of the atlas if it had a slot there. The version is left empty, so
  // Refresh uploads it in full.
  if (!copy.page) copy = {texture, std::nullopt, std::make_unique<GlTexture>(SizeOf(*texture))};
}

bool TextureStore::TryPlace(const Source& texture) {
  if (copies.contains(texture.get())) return true;
  if (IsLarge(*texture)) {
    GiveOwnPage(texture);
    return true;
  }
  const auto corner = packer.Add(SlotSizeOf(*texture));
  if (corner) copies[texture.get()] = {.source = texture, .corner = *corner};
  return corner.has_value();
}

void TextureStore::RestartAtlas(std::vector<Source> textures) {
  // Copies with their own pages stay valid. The others lose their versions along with their slots,
  // which makes Refresh upload them again.
  std::erase_if(copies, [](const auto& copy) { return !copy.second.page; });
  // Tallest first lets shelves fill with like heights. The address in the key brings duplicates
  // together, as std::unique needs, so that the area counts each once.
  std::ranges::sort(textures, std::greater{},
                    [](const Source& texture) { return std::pair(texture->Height(), texture.get()); });
  textures.erase(std::unique(textures.begin(), textures.end()), textures.end());

  std::int64_t area = 0;
  int longest = 0;
  for (const Source& texture : textures) {
    if (IsLarge(*texture)) continue;
    const glm::ivec2 size = SlotSizeOf(*texture);
    area += size.x * size.y;
    longest = std::max({longest, size.x, size.y});
  }
  // A third is left free, or the next new texture would soon start it again.
  const int largest = std::min(kLargestAtlas, GlTexture::LongestSide());
  // A side of 1024 does for up to 699,050 pixels of slots; more than that doubles it to 2048, and
  // so on up to the limit.
  int side = kSmallestAtlas;
  while (side < largest && (side < longest || 2 * side * side < 3 * area)) side *= 2;
  if (!atlas || atlas->Size().x != side) atlas = std::make_unique<GlTexture>(glm::ivec2(side));

  packer = ShelfPacker(side);
  // Placed while the packer is still empty, so it has a slot however full the atlas gets; Find
  // relies on it for null.
  TryPlace(white);
  for (const Source& texture : textures) {
    if (!TryPlace(texture)) GiveOwnPage(texture);
  }
}

void TextureStore::Refresh(const Texture& texture) {
  Copy& copy = copies.at(&texture);
  // A new copy has no version, which equals no number, so its first refresh always uploads.
  if (std::exchange(copy.version, texture.Version()) == texture.Version()) return;
  if (copy.page) {
    copy.page->Write({0, 0}, SizeOf(texture), texture.Pixels().data());
  } else {
    atlas->Write(copy.corner, SlotSizeOf(texture), WithBorder(texture).data());
  }
}

TextureStore::Place TextureStore::Find(const Texture* texture) const {
  if (!texture) texture = white.get();
  const Copy& copy = copies.at(texture);
  if (copy.page) return {copy.page.get(), {Vec2(0), Vec2(1)}};
  // The uv rectangle leaves out the border: a 1x1 texture in the first slot of a 1024 atlas spans
  // 1/1024 to 2/1024.
  const Vec2 corner = copy.corner + kBorder;
  const Vec2 side = atlas->Size();
  return {atlas.get(), {corner / side, (corner + Vec2(SizeOf(*texture))) / side}};
}

}  // namespace quorbit
