/*
 * Shapes a text with Pango and turns the result into lines of glyph runs and clusters. The
 * constructor makes one Pango layout for each paragraph, all at a fixed font size. Set then
 * changes only their width and wrapping, with the width given in ems, so a smaller font size
 * simply means more ems to a line. AddLines and AddRun scale what Pango returns to the wanted size
 * and add the paragraph's offset, so that indices count from the start of the whole text. The
 * Pango context belongs to Fonts, and its direction and language are set before the layouts are
 * made.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <hb.h>
#include <pango/pango.h>

#include "engine/core/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/owned.h"

namespace quorbit {
namespace {

// Everything is shaped at this one size and then scaled, so lines break alike in every window and few fonts are made.
constexpr int kEm = 100 * PANGO_SCALE;

// These are in ems. The fonts' own line heights differ too widely to be mixed.
constexpr float kLineHeight = 1.2f;
// One run in such a script makes its whole line this tall.
constexpr float kTallLineHeight = 1.45f;
// At a font size of 20 the baseline lies 7 below the middle of the line.
constexpr float kCapHeight = 0.7f;
constexpr float kIndentStep = 1.4f;

bool StacksMarks(int script) {
  return script == PANGO_SCRIPT_ARABIC || script == PANGO_SCRIPT_THAI || script == PANGO_SCRIPT_DEVANAGARI;
}

PangoWeight ToPango(FontWeight weight) {
  // The order must be that of FontWeight, whose value is the index.
  constexpr PangoWeight kWeights[] = {PANGO_WEIGHT_MEDIUM, PANGO_WEIGHT_SEMIBOLD, PANGO_WEIGHT_BOLD};
  return kWeights[static_cast<int>(weight)];
}

using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

// Pango counts from the start of the paragraph, so spans are cut to it and shifted. In a paragraph
// that begins at 10, a span from 6 to 14 becomes 0 to 4. The list takes ownership of each
// attribute put into it.
Attributes AttributesOf(const StyledText& text, std::size_t begin, std::size_t end) {
  Attributes list(pango_attr_list_new());
  pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
  guint16 serial = 0;
  for (const auto& span : text.SpansIn(begin, end)) {
    const auto add = [&](PangoAttribute* attribute) {
      attribute->start_index = std::max(span.begin, begin) - begin;
      attribute->end_index = std::min(span.end, end) - begin;
      pango_attr_list_insert(list.get(), attribute);
    };
    if (span.style.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (span.style.scale != 1) add(pango_attr_scale_new(span.style.scale));
    // A colour of its own, which is never drawn, makes each span a run of its own without breaking joined letters.
    add(pango_attr_foreground_new(++serial, 0, 0));
  }
  return list;
}

bool IsHangul(char32_t code) {
  return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F) || (code >= 0xAC00 && code <= 0xD7A3);
}

// Korean is broken between its words, not between the syllables of one, as its readers expect: no break falls
// inside a run of `words` that holds Hangul and no blank.
void KeepHangulWordsWhole(PangoAttrList* list, std::string_view words) {
  std::size_t start = 0;
  bool hangul = false;
  // Runs one step past the last byte, so that the end of the text closes the last word as a blank
  // would.
  for (std::size_t i = 0; i <= words.size();) {
    if (i == words.size() || words[i] == ' ') {
      if (hangul && i - start > 1) {
        PangoAttribute* keep = pango_attr_allow_breaks_new(false);
        keep->start_index = static_cast<guint>(start);
        keep->end_index = static_cast<guint>(i);
        pango_attr_list_insert(list, keep);
      }
      start = ++i;
      hangul = false;
      continue;
    }
    const auto lead = static_cast<unsigned char>(words[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // All the ranges in IsHangul take three bytes in UTF-8, so other lengths are skipped without
    // being decoded. ED 95 9C, for example, gives 0xD55C, a Hangul syllable.
    if (length == 3 && i + 3 <= words.size()) {
      const char32_t code = ((lead & 0x0F) << 12) | ((static_cast<unsigned char>(words[i + 1]) & 0x3F) << 6) |
                            (static_cast<unsigned char>(words[i + 2]) & 0x3F);
      hangul = hangul || IsHangul(code);
    }
    i += length;
  }
}

// Adds a run at the right end of a line. `offset` is where its paragraph begins in the text.
void AddRun(PangoGlyphItem& item, const StyledText& text, std::size_t offset, float scale, TextLine& line) {
  // AttributesOf keeps spans in separate runs, so the style at the first byte holds for the whole
  // run.
  const SpanStyle& style = text.StyleAt(offset + item.item->offset);
  GlyphRun run{.fontScale = scale, .italic = style.italic, .color = style.color};
  if (PangoFont* font = item.item->analysis.font) {
    // Pango's font owns the HarfBuzz font, so the run takes a reference of its own and can outlive
    // the Pango layout.
    run.font.reset(hb_font_reference(pango_font_get_hb_font(font)), hb_font_destroy);
  }

  // Glyph i lies between edges i and i + 1, so there is one more edge than there are glyphs.
  std::vector<float> edges{line.rect.max.x};
  for (const PangoGlyphInfo& glyph : std::span(item.glyphs->glyphs, item.glyphs->num_glyphs)) {
    // Pango's y axis points down and this one up, hence the minus.
    const Vec2 position = Vec2(edges.back(), 0) + Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset) * scale;
    // Glyph 0 is a font's sign for a character that it lacks.
    const unsigned id = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : glyph.glyph;
    // Empty glyphs are not drawn, but their width still moves the next edge.
    if (run.font && glyph.glyph != PANGO_GLYPH_EMPTY) run.glyphs.push_back({id, position});
    edges.push_back(edges.back() + glyph.geometry.width * scale);
  }
  line.rect.max.x = edges.back();
  if (!run.glyphs.empty()) line.runs.push_back(std::move(run));

  const bool rightToLeft = item.item->analysis.level % 2 == 1;
  const std::size_t first = line.clusters.size();
  PangoGlyphItemIter at;
  for (bool more = pango_glyph_item_iter_init_start(&at, &item, text.text.c_str() + offset); more;
       more = pango_glyph_item_iter_next_cluster(&at)) {
    // In a right-to-left run Pango walks the glyphs backwards, and its end is the glyph before the
    // cluster. With three glyphs, the first cluster may start at 2 and end at 1. Adding one gives
    // edges 3 and 2, the true sides.
    const auto [left, right] = std::minmax({at.start_glyph + rightToLeft, at.end_glyph + rightToLeft});
    line.clusters.push_back({offset + at.start_index, offset + at.end_index, edges[left], edges[right], rightToLeft});
  }
  // The clusters came in the order of the text, but a line keeps them from left to right.
  if (rightToLeft) std::reverse(line.clusters.begin() + first, line.clusters.end());
}

}  // namespace

// `opening` is the style at the paragraph's first byte, which decides the indent of all its lines.
struct Typesetter::Paragraph {
  std::size_t begin;
  SpanStyle opening;
  Owned<PangoLayout, g_object_unref> layout;
};

Typesetter::Typesetter(const StyledText& text, const TextFormat& format) : text(text), format(format) {
  const Fonts& fonts = The<Fonts>();
  const bool rightToLeft = format.direction == TextDirection::RightToLeft;
  // With Auto, this is only the fallback for a paragraph whose letters give no direction.
  pango_context_set_base_dir(fonts.Context(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  pango_context_set_language(fonts.Context(), pango_language_from_string(std::string(format.language).c_str()));

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  const std::string families = fonts.FamiliesFor(text.text, format.language);
  // The format's own font comes first, and the other families serve the characters it lacks.
  pango_font_description_set_family(font.get(),
                                    (format.font.empty() ? families : format.font + "," + families).c_str());
  pango_font_description_set_weight(font.get(), ToPango(format.weight));
  pango_font_description_set_absolute_size(font.get(), kEm);

  std::size_t begin = 0;
  for (const std::string& words : Split(text.text, '\n')) {
    // An empty text, or one that ends in a line break, has a last paragraph with no byte to take a
    // style from.
    Paragraph paragraph{begin, begin < text.text.size() ? text.StyleAt(begin) : SpanStyle{}, {}};
    paragraph.layout.reset(pango_layout_new(fonts.Context()));
    PangoLayout* layout = paragraph.layout.get();
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_auto_dir(layout, format.direction == TextDirection::Auto);
    pango_layout_set_text(layout, words.data(), words.size());
    const Attributes attributes = AttributesOf(text, begin, begin + words.size());
    KeepHangulWordsWhole(attributes.get(), words);
    pango_layout_set_attributes(layout, attributes.get());
    if (paragraph.opening.hangs) {
      const int step = kIndentStep * kEm;
      const Owned<PangoTabArray, pango_tab_array_free> tabs(
          pango_tab_array_new_with_positions(1, false, PANGO_TAB_LEFT, step));
      pango_layout_set_tabs(layout, tabs.get());
      // A negative indent moves every line but the first inwards. The tab stop at the same
      // distance lets the text after a marker line up with them.
      pango_layout_set_indent(layout, -step);
    }
    paragraphs.push_back(std::move(paragraph));
    // The extra one is the line break that Split removed: in "ab\ncd" the second paragraph begins
    // at 3.
    begin += words.size() + 1;
  }
}

// It stands here because destroying the vector needs the full definition of Paragraph.
Typesetter::~Typesetter() = default;

TextLayout Typesetter::Set(float fontSize, Breaks breaks, float width) {
  constexpr float kWidestInEms = 10'000;  // Pango counts in integers.
  TextLayout layout{.fontSize = fontSize};
  for (const Paragraph& paragraph : paragraphs) {
    if (format.wrap && format.box.x > 0) {
      // This is the indent of the first line. Pango itself takes the further step off the width of
      // the lines that hang.
      const float indent = (paragraph.opening.indent - paragraph.opening.hangs) * kIndentStep;
      // Half of the slack goes into the width, so rounding does not wrap a line that just fits,
      // yet the line stays within what Overflows allows. A width of 200 at size 20 gives 10.0125
      // ems.
      const float ems = ((width > 0 ? width : format.box.x) + kSlack / 2) / fontSize - indent;
      // A negative width would turn wrapping off, and a huge one would not fit an integer.
      pango_layout_set_width(paragraph.layout.get(), std::clamp(ems, 0.0f, kWidestInEms) * kEm);
      pango_layout_set_wrap(paragraph.layout.get(),
                            breaks == Breaks::Anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    }
    AddLines(paragraph, layout);
    layout.missingGlyphs += pango_layout_get_unknown_glyphs_count(paragraph.layout.get());
  }
  return layout;
}

void Typesetter::AddLines(const Paragraph& paragraph, TextLayout& layout) const {
  const GSList* const lines = pango_layout_get_lines_readonly(paragraph.layout.get());
  for (const GSList* entry = lines; entry; entry = entry->next) {
    const auto& shaped = *static_cast<const PangoLayoutLine*>(entry->data);
    TextLine line{.begin = paragraph.begin + shaped.start_index};
    line.rightToLeft = shaped.resolved_dir == PANGO_DIRECTION_RTL;
    // At size 10, a hanging paragraph with an indent of 2 has its first line at 14 and the others
    // at 28.
    line.indent =
        (paragraph.opening.indent - (paragraph.opening.hangs && entry == lines)) * kIndentStep * layout.fontSize;

    // A line without runs still needs a height and takes it from the paragraph's opening style.
    // Otherwise the largest run decides.
    float scale = shaped.runs ? 0 : paragraph.opening.scale;
    float lineHeight = kLineHeight;
    for (const GSList* run = shaped.runs; run; run = run->next) {
      auto& item = *static_cast<PangoGlyphItem*>(run->data);
      AddRun(item, text, paragraph.begin, layout.fontSize / kEm, line);
      scale = std::max(scale, text.StyleAt(paragraph.begin + item.item->offset).scale);
      if (StacksMarks(item.item->analysis.script)) lineHeight = kTallLineHeight;
    }

    line.fontSize = layout.fontSize * scale;
    // `size.y` is the height used so far. At size 20 with normal spacing, the first line runs from
    // 0 to -24 and the second from -24 to -48.
    line.rect.max.y = -layout.size.y;
    layout.size.y += line.fontSize * lineHeight * format.lineSpacing;
    line.rect.min.y = -layout.size.y;
    // Capitals and figures stand in the middle of the line, so a label is centred as the eye sees it.
    line.origin.y = line.rect.Center().y - line.fontSize * kCapHeight / 2;
    layout.size.x = std::max(layout.size.x, line.indent + line.rect.max.x);
    layout.lines.push_back(std::move(line));
  }
}

}  // namespace quorbit
