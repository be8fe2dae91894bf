#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace quorbit {

// How a stretch of a text differs from the rest.
struct SpanStyle {
  bool operator==(const SpanStyle&) const = default;

  bool bold = false;
  bool italic = false;
  float scale = 1;  // Of the font size.
  std::optional<Color> color;
  std::optional<std::string> link;

  // These count only where a paragraph begins.
  int indent = 0;      // In steps.
  bool hangs = false;  // The paragraph opens with a marker and a tab, which stand in the last of those steps.
};

// UTF-8 text in logical order, cut into stretches of one style.
struct StyledText {
  struct Span {
    std::size_t begin;
    std::size_t end;
    SpanStyle style;
  };

  static StyledText Plain(std::string_view text);

  // Reads <b>, <i>, <color=#RRGGBB>, <size=150%>, <size=60>, <link="id">, their closing tags and <br>. Anything else
  // stays as it is written. A size in units is measured against `fontSize`, so that it shrinks with the rest.
  static StyledText FromTags(std::string_view tagged, float fontSize);

  // Reads CommonMark. HTML stays as it is written, and a picture gives its description.
  static StyledText FromMarkdown(std::string_view markdown, const Color& linkColor);

  // Bytes that are not UTF-8 become replacement characters.
  void Append(std::string_view piece, const SpanStyle& style);

  // The spans that hold any of these bytes.
  std::span<const Span> SpansIn(std::size_t begin, std::size_t end) const;
  // The index must be that of a byte of the text.
  const SpanStyle& StyleAt(std::size_t index) const { return SpansIn(index, index + 1).front().style; }

  std::string text;
  std::vector<Span> spans;
};

}  // namespace quorbit
