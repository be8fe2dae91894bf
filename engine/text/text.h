#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/text_graphic.h"
#include "engine/scene/anchors.h"
#include "engine/text/text_raster.h"

namespace quorbit {

// Shows a text in its object's rectangle, in any script, and shrinks it rather than let it spill. A side of no length
// sets no limit. The text is in logical order, and may hold tags (see StyledText). Fields can simply be written: it
// is laid out again only when one of them has changed.
class Text : public TextGraphic {
 public:
  static constexpr float kSmallestReadableSize = 44;

  static void Describe(Type<Text>& type);

  void Draw(Painter& painter) override;
  bool Covers(Vec2 point) const override;
  Vec2 PreferredSize(std::optional<float> width) override;

  void SetText(std::string value) { text = std::move(value); }
  void ShowVerbatim(std::string words) override;

  // Points are in the object's space, and indices are those of bytes in the plain text.
  std::string PlainText() override { return Styled().text; }
  std::vector<std::size_t> LineStarts() const;
  std::optional<std::string> LinkAt(Vec2 point) override { return Shown().LinkAt(point - Corner()); }
  Rect CaretAt(std::size_t index) const;
  std::size_t IndexAt(Vec2 point) const { return Shown().IndexAt(point - Corner()); }

  float ShownFontSize() const { return Shown().fontSize; }
  // It does not fit its rectangle even at its smallest size. All of it is drawn nevertheless.
  bool IsClipped() const { return Shown().overflows; }
  // How many of its characters no font has.
  int MissingGlyphs() const { return Shown().missingGlyphs; }

  std::string text;
  bool richText = true;  // Turn it off for what the player or a server wrote.

  std::string font;  // A family to try first, among those that Fonts knows.
  float fontSize = 60;
  float minFontSize = kSmallestReadableSize;
  FontWeight weight = FontWeight::SemiBold;
  float lineSpacing = 1;
  bool wrap = true;
  bool balance = false;  // Even lines, as for a heading.
  Anchors alignment;
  bool mirrorAlignment = false;  // Left and right change places in paragraphs that run from right to left.
  TextDirection direction = TextDirection::Auto;

  // The tint colours the letters, but for those in a colour tag; its opacity counts for everything.
  std::optional<Color> gradient;  // What the tint turns into towards the foot of each line.
  float outline = 0;
  Color outlineColor{0, 0, 0};

 protected:
  virtual StyledText Styled() const;

 private:
  // A layout, with what it was made from.
  struct Memo {
    std::string text;
    bool richText = false;
    std::optional<TextFormat> format;
    TextLayout layout;
  };

  TextFormat FormatFor(Vec2 box) const;
  bool Refresh(Memo& memo, const TextFormat& format) const;
  const TextLayout& Shown() const { return ShownIn(Owner().LocalRect()); }
  const TextLayout& ShownIn(const Rect& rect) const;
  Vec2 Corner() const { return Owner().LocalRect().min; }

  mutable Memo shown;
  mutable TextRaster raster;
  // A layout group asks for both of these in every frame.
  Memo unwrapped;
  Memo wrapped;
};

}  // namespace quorbit
