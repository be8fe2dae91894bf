#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/styled_text.h"

struct hb_font_t;

namespace quorbit {

enum class FontWeight { Medium, SemiBold, Bold };

// Auto takes each paragraph's direction from its first letter.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

// All that decides where the glyphs of a text go.
struct TextFormat {
  bool operator==(const TextFormat&) const = default;

  Vec2 box{0};  // A side of 0 sets no limit.
  std::string font;
  float fontSize = 0;
  float minFontSize = 0;
  FontWeight weight = FontWeight::SemiBold;
  float lineSpacing = 1;
  bool wrap = true;
  // A text that wraps takes the narrowest width that keeps its number of lines, so that its lines come out even and
  // no word is left alone at the foot.
  bool balance = false;
  Vec2 alignment{0.5f};  // As fractions of the room to spare, from the left and from the bottom.
  bool mirrorAlignment = false;
  TextDirection direction = TextDirection::Auto;
  std::string_view language;  // A tag such as "ja", which must outlive the format.
};

// Glyphs of one font and style.
struct GlyphRun {
  struct Glyph {
    unsigned id;
    Vec2 position;  // From the origin of its line.
  };

  std::shared_ptr<hb_font_t> font;
  float fontScale = 0;  // Units to one of the font's.
  bool italic = false;
  std::optional<Color> color;
  std::vector<Glyph> glyphs;
};

// The bytes that are drawn as one piece, such as a letter with its accents, and the width they take.
struct Cluster {
  std::size_t begin;
  std::size_t end;
  float left;  // From the origin of its line.
  float right;
  bool rightToLeft;
};

struct TextLine {
  std::size_t begin = 0;
  Rect rect;
  Vec2 origin{0};  // The left end of its baseline.
  float fontSize = 0;
  float indent = 0;
  bool rightToLeft = false;
  std::vector<GlyphRun> runs;  // Both from left to right.
  std::vector<Cluster> clusters;
};

// A text that has been shaped, ordered, wrapped and aligned. Points count from the bottom left of the box, and indices
// are those of bytes in the text without its tags.
struct TextLayout {
  // At the largest size at which it fits the box without breaking a word, or else at the smallest.
  static TextLayout Fit(StyledText text, const TextFormat& format);

  std::optional<std::string> LinkAt(Vec2 point) const;
  // The upright line where a caret before that byte stands.
  Rect CaretAt(std::size_t index) const;
  // The place for a caret that is nearest to a point.
  std::size_t IndexAt(Vec2 point) const;

  StyledText source;
  std::vector<TextLine> lines;  // At least one.
  Vec2 size{0};
  float fontSize = 0;
  int missingGlyphs = 0;
  bool overflows = false;
};

}  // namespace quorbit
