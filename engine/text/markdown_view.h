#pragma once

#include "engine/text/text.h"

namespace quorbit {

// A text that is written in Markdown: headings, emphasis, lists, quotes and links, whose ids are their addresses.
// Only the lines in sight are rasterised, so a long one can be the content of a scroll view.
class MarkdownView : public Text {
 public:
  static void Describe(Type<MarkdownView>& type) { type.Base<Text>().Field("linkColor", &MarkdownView::linkColor); }

  MarkdownView() {
    weight = FontWeight::Medium;
    alignment.min = alignment.max = {0, 1};
    mirrorAlignment = true;
  }

 protected:
  StyledText Styled() const override { return StyledText::FromMarkdown(text, linkColor); }

 private:
  Color linkColor{0, 0, 1};
};

}  // namespace quorbit
