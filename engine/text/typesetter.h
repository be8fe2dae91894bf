#pragma once

#include <vector>

#include "engine/text/text_layout.h"

namespace quorbit {

enum class Breaks { BetweenWords, Anywhere };

// Shapes one text and breaks it into lines, at as many sizes as it takes to find one that fits.
class Typesetter {
 public:
  // A text may be this much larger than its box, so that one that was measured fits the box made for it.
  static constexpr float kSlack = 0.5f;

  // Both must outlive the typesetter.
  Typesetter(const StyledText& text, const TextFormat& format);
  ~Typesetter();

  // The lines are not yet aligned: they start at x = 0 and run down from y = 0. They wrap at the box's width, or at
  // a narrower one when it is given.
  TextLayout Set(float fontSize, Breaks breaks, float width = 0);

 private:
  struct Paragraph;

  void AddLines(const Paragraph& paragraph, TextLayout& layout) const;

  const StyledText& text;
  const TextFormat& format;
  std::vector<Paragraph> paragraphs;
};

}  // namespace quorbit
