/*
 * Finds the size and line breaks at which a text goes into its box, and maps between points and
 * bytes in the result. Fit has one Typesetter set the text repeatedly, first to find a size and
 * then, if asked, a width that evens out the lines. Those lines hang down from y = 0, so Align
 * moves them into the box as the last step. The lookups rely on the moved positions.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/typesetter.h"

namespace quorbit {
namespace {

// Shrinking stops this close to the best size.
constexpr float kSizePrecision = 1;

bool Overflows(const TextLayout& layout, Vec2 box) {
  // The air above the first line and below the last may stick out.
  const auto air = [](const TextLine& line) { return std::max(line.rect.Size().y - line.fontSize, 0.0f) / 2; };
  const Vec2 excess = layout.size - Vec2(0, air(layout.lines.front()) + air(layout.lines.back())) - box;
  return (box.x > 0 && excess.x > Typesetter::kSlack) || (box.y > 0 && excess.y > Typesetter::kSlack);
}

TextLayout SetToFit(Typesetter& typesetter, const TextFormat& format) {
  TextLayout best = typesetter.Set(format.fontSize, Breaks::BetweenWords);
  if (!Overflows(best, format.box)) return best;

  float fitting = std::min(format.minFontSize, format.fontSize);
  best = typesetter.Set(fitting, Breaks::BetweenWords);
  if (Overflows(best, format.box)) return typesetter.Set(fitting, Breaks::Anywhere);

  // `fitting` is known to fit, `tooLarge` is known not to, and `best` is the layout set at
  // `fitting`. From 20 and 40 it tries 30 first, and after five trials the gap is 0.625.
  for (float tooLarge = format.fontSize; tooLarge - fitting > kSizePrecision;) {
    const float size = (fitting + tooLarge) / 2;
    TextLayout trial = typesetter.Set(size, Breaks::BetweenWords);
    if (Overflows(trial, format.box)) {
      tooLarge = size;
    } else {
      fitting = size;
      best = std::move(trial);
    }
  }
  return best;
}

// The narrowest width at which the text still takes as many lines at its size, found to within a unit.
TextLayout Balance(Typesetter& typesetter, const TextFormat& format, TextLayout set) {
  if (!format.balance || !format.wrap || format.box.x <= 0 || set.lines.size() < 2) return set;
  const std::size_t lines = set.lines.size();
  const float height = set.size.y;
  float fits = format.box.x;
  for (float tooNarrow = format.box.x / static_cast<float>(lines) / 2; fits - tooNarrow > 1;) {
    const float width = (fits + tooNarrow) / 2;
    TextLayout trial = typesetter.Set(set.fontSize, Breaks::BetweenWords, width);
    // A word longer than the width sticks out instead of breaking, so the number of lines alone
    // would not show that the width is too small.
    const bool wider = std::ranges::any_of(trial.lines, [&](const TextLine& line) {
      return line.indent + line.rect.Size().x > width + Typesetter::kSlack;
    });
    if (trial.lines.size() != lines || trial.size.y > height + Typesetter::kSlack || wider) {
      tooNarrow = width;
    } else {
      fits = width;
      set = std::move(trial);
    }
  }
  return set;
}

void Align(TextLayout& layout, const TextFormat& format) {
  // In a box 100 high, a text of 40 with an alignment of 0.5 gets a top of 70 and spans 30 to 70.
  const float top = layout.size.y + (format.box.y - layout.size.y) * format.alignment.y;
  for (TextLine& line : layout.lines) {
    const float share = format.mirrorAlignment && line.rightToLeft ? 1 - format.alignment.x : format.alignment.x;
    // The indent stays on the side where the line starts. In a box of 200, a line of 100 with an
    // indent of 20 has 80 to spare: flush left it starts at 20, and a right-to-left one flush
    // right ends at 180.
    const float spare = format.box.x - line.indent - line.rect.Size().x;
    const Vec2 shift(spare * share + (line.rightToLeft ? 0 : line.indent), top);
    line.rect = {line.rect.min + shift, line.rect.max + shift};
    line.origin += shift;
  }
}

}  // namespace

TextLayout TextLayout::Fit(StyledText text, const TextFormat& format) {
  Typesetter typesetter(text, format);
  TextLayout layout = Balance(typesetter, format, SetToFit(typesetter, format));
  layout.overflows = !text.text.empty() && Overflows(layout, format.box);
  Align(layout, format);
  // The typesetter refers to `text`, so this must come after the last Set.
  layout.source = std::move(text);
  return layout;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const TextLine& line : lines) {
    if (!line.rect.Contains(point)) continue;
    const float x = point.x - line.origin.x;
    for (const Cluster& cluster : line.clusters) {
      if (x >= cluster.left && x <= cluster.right) return source.StyleAt(cluster.begin).link;
    }
  }
  return std::nullopt;
}

Rect TextLayout::CaretAt(std::size_t index) const {
  // The last line that begins at or before the index. With lines that begin at 0 and 6, index 5 is
  // on the first.
  const TextLine& line = *std::prev(std::ranges::upper_bound(lines, index, {}, &TextLine::begin));
  float x = line.rightToLeft ? line.rect.min.x : line.rect.max.x;
  for (const Cluster& cluster : line.clusters) {
    if (index < cluster.begin || index >= cluster.end) continue;
    x = line.origin.x + (cluster.rightToLeft ? cluster.right : cluster.left);
  }
  return {{x, line.rect.min.y}, {x, line.rect.max.y}};
}

std::size_t TextLayout::IndexAt(Vec2 point) const {
  // Lines run downwards, so the first whose foot is not above the point is the one. Leaving the
  // last out of the search makes it the answer for points below the text.
  const auto line =
      std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& each) { return point.y >= each.rect.min.y; });
  std::size_t index = line->begin;
  float nearest = std::numeric_limits<float>::max();
  const auto consider = [&](float edge, std::size_t there) {
    const float distance = std::abs(line->origin.x + edge - point.x);
    if (distance < nearest) std::tie(nearest, index) = std::pair(distance, there);
  };
  for (const Cluster& cluster : line->clusters) {
    // For a left-to-right cluster of bytes 3 to 4 with edges at 10 and 18, x = 12 gives 3 and x =
    // 16 gives 4. Right to left, the two swap.
    consider(cluster.left, cluster.rightToLeft ? cluster.end : cluster.begin);
    consider(cluster.right, cluster.rightToLeft ? cluster.begin : cluster.end);
  }
  return index;
}

}  // namespace quorbit
