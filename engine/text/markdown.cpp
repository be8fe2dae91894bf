/*
 * Parses Markdown with md4c and builds a StyledText from the calls it makes. A block or span that
 * opens pushes a copy of the style around it, and its end pops that copy. Text goes out through
 * Write in the style on top. Paragraph breaks, gaps and list markers are only noted when a block
 * begins or ends, and Write puts them in before the next text, so no break or gap trails at the
 * end.
 */
#include <glib.h>
#include <md4c.h>

#include "engine/core/error.h"
#include "engine/text/styled_text.h"

namespace quorbit {
namespace {

constexpr float kHeadingScales[] = {1.5f, 1.25f, 1.1f, 1, 1, 1};
constexpr float kBlockGap = 0.5f;  // In lines.
constexpr int kDeepestIndent = 4;
constexpr std::string_view kBullet = "•";
constexpr std::string_view kRule = "— — —";
// Breaks a line without ending its paragraph, which keeps its indent.
constexpr std::string_view kLineSeparator = "\u2028";

constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&amp;", "&"},   {"&lt;", "<"},    {"&gt;", ">"},    {"&quot;", "\""}, {"&apos;", "'"},  {"&nbsp;", "\u00A0"},
    {"&copy;", "©"},  {"&reg;", "®"},   {"&trade;", "™"}, {"&ndash;", "–"}, {"&mdash;", "—"}, {"&hellip;", "…"},
    {"&lsquo;", "‘"}, {"&rsquo;", "’"}, {"&ldquo;", "“"}, {"&rdquo;", "”"},
};

// md4c passes entities on undecoded. "&#65;" is read in base 10 from its third character and
// "&#x41;" in base 16 from its fourth, both giving "A"; from_chars stops at the semicolon. A name
// that is not in the table stays as written.
std::string DecodeEntity(std::string_view entity) {
  for (const auto& [name, character] : kEntities) {
    if (name == entity) return std::string(character);
  }
  if (!entity.starts_with("&#")) return std::string(entity);
  const bool hexadecimal = entity[2] == 'x' || entity[2] == 'X';
  gunichar code = 0;
  std::from_chars(entity.data() + 2 + hexadecimal, entity.data() + entity.size(), code, hexadecimal ? 16 : 10);
  char bytes[6];
  return {bytes, static_cast<std::size_t>(g_unichar_to_utf8(code, bytes))};
}

std::string Decode(const MD_ATTRIBUTE& attribute) {
  std::string text;
  // The size is tested first, so that the offsets of an empty attribute are not read. Otherwise
  // the loop ends at the offset that equals the size.
  for (int i = 0; attribute.size > 0 && attribute.substr_offsets[i] < attribute.size; ++i) {
    const std::string_view piece(attribute.text + attribute.substr_offsets[i],
                                 attribute.text + attribute.substr_offsets[i + 1]);
    text += attribute.substr_types[i] == MD_TEXT_ENTITY ? DecodeEntity(piece) : std::string(piece);
  }
  return text;
}

// Turns the parser's calls into styled text.
class MarkdownReader {
 public:
  explicit MarkdownReader(const Color& linkColor) : linkColor(linkColor) {}

  void EnterBlock(MD_BLOCKTYPE type, void* detail) {
    // This comes before the list is added to nextNumbers, and LeaveBlock removes the list before
    // its own call. So the outermost list finds nextNumbers empty both times and asks for a gap
    // around it, while a nested one asks for none.
    EndParagraph(type);
    SpanStyle& style = Push();
    if (type == MD_BLOCK_UL) nextNumbers.emplace_back();
    if (type == MD_BLOCK_OL) nextNumbers.emplace_back(static_cast<MD_BLOCK_OL_DETAIL*>(detail)->start);
    if (type == MD_BLOCK_LI || type == MD_BLOCK_QUOTE) style.indent = std::min(style.indent + 1, kDeepestIndent);
    if (type == MD_BLOCK_QUOTE) style.italic = true;
    if (type == MD_BLOCK_HR) Write(kRule);
    if (type == MD_BLOCK_LI) {
      // A list that starts at 3 gives "3.", then "4."; a bullet list has no number here.
      auto& number = nextNumbers.back();
      marker = number ? Format("{0}.", (*number)++) : std::string(kBullet);
    }
    if (type == MD_BLOCK_H) {
      style.bold = true;
      style.scale = kHeadingScales[static_cast<MD_BLOCK_H_DETAIL*>(detail)->level - 1];
    }
  }

  void LeaveBlock(MD_BLOCKTYPE type, void*) {
    if (type == MD_BLOCK_UL || type == MD_BLOCK_OL) nextNumbers.pop_back();
    styles.pop_back();
    EndParagraph(type);
  }

  void EnterSpan(MD_SPANTYPE type, void* detail) {
    SpanStyle& style = Push();
    if (type == MD_SPAN_EM) style.italic = true;
    if (type == MD_SPAN_STRONG || type == MD_SPAN_A) style.bold = true;
    if (type == MD_SPAN_A) {
      style.link = Decode(static_cast<MD_SPAN_A_DETAIL*>(detail)->href);
      style.color = linkColor;
    }
  }

  void LeaveSpan(MD_SPANTYPE, void*) { styles.pop_back(); }

  void AddText(MD_TEXTTYPE type, const char* text, MD_SIZE size) {
    switch (type) {
      case MD_TEXT_SOFTBR: return Write(" ");
      case MD_TEXT_BR: return Write(kLineSeparator);
      case MD_TEXT_ENTITY: return Write(DecodeEntity({text, size}));
      default: return Write({text, size});
    }
  }

  StyledText styled;

 private:
  SpanStyle& Push() { return styles.emplace_back(SpanStyle(styles.back())); }

  void EndParagraph(MD_BLOCKTYPE type) {
    paragraphEnded = true;
    const bool inList = type == MD_BLOCK_LI || ((type == MD_BLOCK_UL || type == MD_BLOCK_OL) && !nextNumbers.empty());
    if (!inList) gapDue = true;
  }

  void Write(std::string_view text) {
    if (!styled.text.empty()) {
      // The text of a code block already ends in a line break, so no second one is added.
      // Elsewhere a gap takes two breaks: one to end the line, and one at half scale for the empty
      // line.
      if (paragraphEnded && !styled.text.ends_with('\n')) styled.Append("\n", {});
      if (gapDue) styled.Append("\n", {.scale = kBlockGap});
    }
    paragraphEnded = gapDue = false;
    // The marker opens the paragraph, so it has to carry the indent itself. The exchange empties
    // it, so that later pieces of the item do not repeat it.
    if (!marker.empty())
      styled.Append(std::exchange(marker, {}) + '\t', {.indent = styles.back().indent, .hangs = true});
    styled.Append(text, styles.back());
  }

  const Color linkColor;
  std::vector<SpanStyle> styles{1};
  std::vector<std::optional<unsigned>> nextNumbers;  // Of each open list; none for bullets.
  std::string marker;
  bool paragraphEnded = false;
  bool gapDue = false;
};

// md4c hands its user pointer over last, so Args cannot be deduced and are spelled out at each
// use. Returning 0 lets the parser go on.
template <auto Method, class... Args>
int Forward(Args... args, void* reader) {
  (static_cast<MarkdownReader*>(reader)->*Method)(args...);
  return 0;
}

}  // namespace

StyledText StyledText::FromMarkdown(std::string_view markdown, const Color& linkColor) {
  MD_PARSER parser{};
  parser.flags = MD_FLAG_NOHTML | MD_FLAG_PERMISSIVEAUTOLINKS;
  parser.enter_block = Forward<&MarkdownReader::EnterBlock, MD_BLOCKTYPE, void*>;
  parser.leave_block = Forward<&MarkdownReader::LeaveBlock, MD_BLOCKTYPE, void*>;
  parser.enter_span = Forward<&MarkdownReader::EnterSpan, MD_SPANTYPE, void*>;
  parser.leave_span = Forward<&MarkdownReader::LeaveSpan, MD_SPANTYPE, void*>;
  parser.text = Forward<&MarkdownReader::AddText, MD_TEXTTYPE, const char*, MD_SIZE>;

  MarkdownReader reader(linkColor);
  if (md_parse(markdown.data(), markdown.size(), &parser, &reader) != 0) throw Error("the Markdown cannot be read");
  // A member is not moved from implicitly on return, so without std::move the text would be
  // copied.
  return std::move(reader.styled);
}

}  // namespace quorbit
