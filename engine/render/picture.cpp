/*
 * Turns the bytes of an image file into pixels at a requested size. Decode picks one of two forms:
 * a bitmap is decoded once and resampled from those pixels, while anything else is parsed as SVG
 * and drawn afresh for each size. Bytes that are neither fail in the SVG constructor, which is why
 * its message names all the formats.
 */
#include "engine/render/picture.h"

#include <librsvg/rsvg.h>

#include "engine/core/error.h"
#include "engine/render/bitmap_codec.h"

namespace quorbit {
namespace {

class BitmapPicture final : public Picture {
 public:
  explicit BitmapPicture(std::string_view bytes) : pixels(DecodeBitmap(bytes)) {}

  Vec2 Size() const override { return {pixels.Width(), pixels.Height()}; }
  Vec2 FinestSize() const override { return Size(); }
  Texture Rasterize(int width, int height) const override {
    return Vec2(width, height) == Size() ? pixels : Resized(pixels, width, height);
  }

 private:
  const Texture pixels;
};

class VectorPicture final : public Picture {
 public:
  explicit VectorPicture(std::string_view bytes) {
    GError* error = nullptr;
    if (!bytes.empty()) {
      svg.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error));
    }
    if (!svg) {
      std::string reason = error ? error->message : "it is empty";
      g_clear_error(&error);
      std::erase(reason, '\n');
      throw Error("the picture is not a PNG, a JPEG or a sound SVG: {0}", reason);
    }
    size = ReadSize();
    if (size.x <= 0 || size.y <= 0) throw Error("the SVG has neither a size nor a viewBox");
  }

  Vec2 Size() const override { return size; }
  // An SVG gains detail at any size, so the limit is left to the caller: Pictures::Rasterize
  // clamps to kLongestSide.
  Vec2 FinestSize() const override { return Vec2(std::numeric_limits<float>::max()); }

  Texture Rasterize(int width, int height) const override {
    Texture texture(width, height);
    const std::span<Pixel> pixels = texture.Edit();
    // Cairo draws straight into the texture's memory, so the texture must outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Pixel));
    cairo_t* context = cairo_create(surface);
    // The viewport keeps the SVG's own proportions and this scale does the stretching: 24x12 units
    // drawn at 48x48 pixels scale by 2 and 4. A 48x48 viewport could leave margins instead.
    cairo_scale(context, width / size.x, height / size.y);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    const bool drawn = rsvg_handle_render_document(svg.get(), context, &viewport, nullptr);
    // Both are released before the result is checked, so that the throw leaks neither.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) throw Error("the SVG cannot be drawn at {0}x{1}", width, height);

    // Cairo stores blue first.
    for (Pixel& pixel : pixels) std::swap(pixel.r, pixel.b);
    return texture;
  }

 private:
  // A width or height in percent has no size in pixels; then a viewBox of "0 0 24 24" gives 24x24.
  // Zero means neither was found, and the constructor rejects it.
  Vec2 ReadSize() const {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height)) return {width, height};
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    return hasViewBox ? Vec2(viewBox.width, viewBox.height) : Vec2(0);
  }

  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg{nullptr, g_object_unref};
  Vec2 size{0};
};

}  // namespace

std::unique_ptr<Picture> Picture::Decode(std::string_view bytes) {
  if (IsBitmap(bytes)) return std::make_unique<BitmapPicture>(bytes);
  return std::make_unique<VectorPicture>(bytes);
}

}  // namespace quorbit
