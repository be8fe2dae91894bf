/*
 * Lays a text out on demand and draws it. Draw and the queries about points, carets and lines go
 * through ShownIn, which has FormatFor gather the fields and Refresh compare them with those of
 * the last layout. PreferredSize does the same with memos of its own, so that measuring does not
 * discard the drawn raster.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "engine/text/localization.h"

namespace quorbit {
namespace {

// Anchors leave rounding errors in the size of a rectangle that moves. Sizes count in these steps to be rid of them.
constexpr float kBoxStep = 1.0f / 16;

}  // namespace

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text, Shorthand{}, Primary{})
      .Field("richText", &Text::richText)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("minFontSize", &Text::minFontSize)
      .Field("weight", &Text::weight)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("wrap", &Text::wrap)
      .Field("balance", &Text::balance)
      .Field("alignment", &Text::alignment)
      .Field("mirrorAlignment", &Text::mirrorAlignment)
      .Field("direction", &Text::direction)
      .Field("gradient", &Text::gradient)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Handler("SetText", &Text::SetText);
}

void Text::Draw(Painter& painter) {
  if (text.empty()) return;
  // The opacity of the tint is multiplied in, so fading the tint fades the gradient too.
  const Color foot = gradient ? gradient->WithAlpha(gradient->a * tint.a) : tint;
  raster.Draw(ShownIn(painter.Area()), {tint, foot, outlineColor, outline, tint.a}, painter);
}

bool Text::Covers(Vec2 point) const {
  if (!Owner().LocalRect().IsEmpty()) return Graphic::Covers(point);
  return std::ranges::any_of(Shown().lines, [&](const TextLine& line) { return line.rect.Contains(point - Corner()); });
}

Vec2 Text::PreferredSize(std::optional<float> width) {
  Memo& memo = width ? wrapped : unwrapped;
  // The height of 0 leaves the height free, and a width of 0 does the same when none is given.
  Refresh(memo, FormatFor({width.value_or(0), 0}));
  return memo.layout.size;
}

void Text::ShowVerbatim(std::string words) {
  text = std::move(words);
  // Without this, a "<" in the words could open a tag.
  richText = false;
}

std::vector<std::size_t> Text::LineStarts() const {
  std::vector<std::size_t> starts;
  for (const TextLine& line : Shown().lines) starts.push_back(line.begin);
  return starts;
}

Rect Text::CaretAt(std::size_t index) const {
  const Rect caret = Shown().CaretAt(index);
  return {caret.min + Corner(), caret.max + Corner()};
}

StyledText Text::Styled() const { return richText ? StyledText::FromTags(text, fontSize) : StyledText::Plain(text); }

// Rounding takes a width of 100.03 to 1600 steps and back to 100, so that Refresh still finds the
// format equal.
TextFormat Text::FormatFor(Vec2 box) const {
  return {.box = glm::round(box / kBoxStep) * kBoxStep,
          .font = font,
          .fontSize = std::max(fontSize, 1.0f),
          .minFontSize = std::max(minFontSize, 1.0f),
          .weight = weight,
          .lineSpacing = lineSpacing,
          .wrap = wrap,
          .balance = balance,
          .alignment = (alignment.min + alignment.max) / 2.0f,
          .mirrorAlignment = mirrorAlignment,
          .direction = direction,
          .language = The<Localization>().TypesettingTag()};
}

// A fresh memo has no format, so its first comparison fails and the text is laid out. Tint,
// gradient and outline are not compared, as Draw hands them to the raster each time.
bool Text::Refresh(Memo& memo, const TextFormat& format) const {
  if (memo.format == format && memo.richText == richText && memo.text == text) return false;
  memo = {text, richText, format, TextLayout::Fit(Styled(), format)};
  return true;
}

const TextLayout& Text::ShownIn(const Rect& rect) const {
  // The raster was made from the old layout, so it has to go with it.
  if (Refresh(shown, FormatFor(rect.Size()))) raster.Clear();
  return shown.layout;
}

}  // namespace quorbit
