/*
 * Builds StyledText, one string with an ordered run of spans over it. FromTags cuts its input
 * before each "<", lets OpenTags decide whether a piece starts with a tag that counts, and appends
 * what remains in the style of the tags then open. Append extends the last span or starts a new
 * one where that one ended, and SpansIn relies on this order for its binary searches.
 */
#include "engine/text/styled_text.h"

#include <algorithm>
#include <glib.h>

#include "engine/core/format.h"

namespace quorbit {
namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 10;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"}, {"red", "#FF0000"},
    {"green", "#00FF00"}, {"blue", "#0000FF"},  {"yellow", "#FFFF00"},
};

// The value is a view into the tagged text, which has to outlive the tag.
struct Tag {
  static Tag Read(std::string_view inside) {
    const std::size_t equals = inside.find('=');
    if (equals == inside.npos) return {ToLower(inside), {}};
    std::string_view value = inside.substr(equals + 1);
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    return {ToLower(inside.substr(0, equals)), value};
  }

  std::string name;
  std::string_view value;
};

std::optional<Color> ColorOf(std::string_view value) {
  for (const auto& [name, code] : kColorNames) {
    if (EqualsIgnoreCase(name, value)) return Color::Parse(code);
  }
  return Color::Parse(value);
}

// "150%" gives 1.5, and so does "60" at a font size of 40.
std::optional<float> ScaleOf(std::string_view value, float fontSize) {
  const bool percent = value.ends_with('%');
  const auto number = Parse<float>(value.substr(0, value.size() - percent));
  // Written this way round, the test refuses NaN along with zero and negative numbers.
  if (!number || !(*number > 0)) return std::nullopt;
  return std::clamp(*number / (percent ? 100 : std::max(fontSize, 1.0f)), kSmallestScale, kLargestScale);
}

// False when the tag opens no style.
bool Apply(const Tag& tag, float fontSize, SpanStyle& style) {
  if (tag.name == "b") return style.bold = true;
  if (tag.name == "i") return style.italic = true;
  if (tag.name == "color") return (style.color = ColorOf(tag.value)).has_value();
  if (tag.name == "link") return !style.link.emplace(tag.value).empty();
  const auto scale = tag.name == "size" ? ScaleOf(tag.value, fontSize) : std::nullopt;
  if (scale) style.scale = *scale;
  return scale.has_value();
}

// The tags that are open. They need not be closed in order.
class OpenTags {
 public:
  explicit OpenTags(float fontSize) : fontSize(fontSize) {}

  // False when the tag means nothing here.
  bool Take(const Tag& tag) {
    if (!tag.name.starts_with('/')) {
      // Tried on a scratch style first, so that tags holds only those that Apply accepts.
      SpanStyle trial;
      if (!Apply(tag, fontSize, trial)) return false;
      tags.push_back(tag);
      return true;
    }
    const auto opening = std::ranges::find(tags.rbegin(), tags.rend(), tag.name.substr(1), &Tag::name);
    if (opening == tags.rend()) return false;
    // base() points one past the element found, hence prev. Only the latest tag of that name goes:
    // after "<b><i></b>" the text is still italic.
    tags.erase(std::prev(opening.base()));
    return true;
  }

  SpanStyle Style() const {
    SpanStyle style;
    // Later tags overwrite earlier ones, so closing an inner colour brings back the outer one, and
    // nested sizes do not multiply.
    for (const Tag& tag : tags) Apply(tag, fontSize, style);
    return style;
  }

 private:
  const float fontSize;
  std::vector<Tag> tags;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
  StyledText styled;
  styled.Append(text, {});
  return styled;
}

StyledText StyledText::FromTags(std::string_view tagged, float fontSize) {
  StyledText styled;
  OpenTags open(fontSize);
  while (!tagged.empty()) {
    // The search starts at 1, so that a piece may itself begin with "<" and is never empty. "1 <
    // 2<b>x" gives "1 ", "< 2" and "<b>x"; the second has no ">" and is written whole.
    const std::string_view piece = tagged.substr(0, tagged.find('<', 1));
    const std::size_t close = piece.starts_with('<') ? piece.find('>') : piece.npos;
    std::size_t tagLength = 0;
    if (close != piece.npos) {
      const Tag tag = Tag::Read(piece.substr(1, close - 1));
      if (tag.name == "br") styled.Append("\n", open.Style());
      if (tag.name == "br" || open.Take(tag)) tagLength = close + 1;
    }
    styled.Append(piece.substr(tagLength), open.Style());
    tagged.remove_prefix(piece.size());
  }
  return styled;
}

void StyledText::Append(std::string_view piece, const SpanStyle& style) {
  if (piece.empty()) return;
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(piece.data(), piece.size()), g_free);
  if (spans.empty() || spans.back().style != style) spans.push_back({text.size(), text.size(), style});
  text += ReplaceAll(valid.get(), "\r", "");
  spans.back().end = text.size();
}

std::span<const StyledText::Span> StyledText::SpansIn(std::size_t begin, std::size_t end) const {
  // With spans 0 to 3, 3 to 5 and 5 to 9, asking for 3 to 6 skips the span that ends at 3 and
  // yields the other two, since neither begins at 6 or later.
  const auto first = std::ranges::upper_bound(spans, begin, {}, &Span::end);
  return {first, std::ranges::lower_bound(first, spans.end(), end, {}, &Span::begin)};
}

}  // namespace quorbit
