/*
 * Tests text from markup to pixels. StyledText and ParsePhrases are tested as plain functions,
 * while wrapping, shrinking, carets, links and translation are read from a Text spawned out of
 * YAML fields or found in a loaded scene. The tests that wrap at a given width derive it from
 * PreferredSize, so they do not depend on the exact metrics of a font. Offsets into a text count
 * bytes of UTF-8, not characters.
 */
#include "engine/text/text.h"

#include <set>

#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

// Notes the textures that a graphic draws with.
struct RecordingPainter final : Painter {
  Rect Area() const override { return area; }
  float PixelsPerUnit() const override { return scale; }
  Affine ToPixels() const override { return Affine::From({0, 0}, 0, Vec2(scale)); }
  bool IsVisible(const Rect& rect) const override { return rect.Overlaps(area); }
  void DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex>,
                     std::span<const std::uint16_t>) override {
    textures.insert(texture);
  }

  Rect area = Rect::Around({0, 0}, {1000, 400});
  float scale = 1;
  // Holding the pointers keeps each texture alive, so a new one cannot reuse the address of a
  // freed one and go uncounted.
  std::set<std::shared_ptr<const Texture>> textures;
};

class TextTest : public DriverTest {
 protected:
  Text& Make(const std::string& fields) { return Spawn("{" + fields + "}").Get<Text>(); }

  void Open(const std::string& scene) {
    The<Scenes>().Load(scene);
    Step(3);
  }
};

TEST_F(TextTest, TagsStyleTheirSpansAndAnythingElseStays) {
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>b<i>c</b>d</i><br>e", "abcd\ne"},
      {"1 < 2 > 0 <", "1 < 2 > 0 <"},
      {"<<b>x</b></b>", "<x</b>"},
      {"<color=sour>x<size=nan>y<size=>", "<color=sour>x<size=nan>y<size=>"},
      {"a\r\n\xFF", "a\n\uFFFD"},
  };
  // Bold may close before the italic opened inside it, but a closing tag with nothing to close, an
  // unknown colour and a size of nan stay as text. A carriage return with its line feed becomes
  // one newline, and a broken byte becomes U+FFFD.
  for (const auto& [tagged, plain] : cases) EXPECT_EQ(StyledText::FromTags(tagged, 50).text, plain);

  // The 50 is the base size, so size 100 gives scale 2. At the second letter link and size are
  // closed, while bold and colour, never closed, run on.
  const auto styled = StyledText::FromTags(R"(<link="id"><color=white><size=100><b>a</link></size>b)", 50);
  EXPECT_EQ(styled.StyleAt(0), (SpanStyle{.bold = true, .scale = 2, .color = Color{}, .link = "id"}));
  EXPECT_EQ(styled.StyleAt(1), (SpanStyle{.bold = true, .color = Color{}}));
}

TEST_F(TextTest, ShrinksBeforeItBreaksAWordOrSpills) {
  Text& text = Make("text: Unbelievable, fontSize: 100, size: [900, 400]");
  EXPECT_EQ(text.ShownFontSize(), 100);
  const Vec2 natural = text.PreferredSize({});
  text.Owner().size = natural;
  EXPECT_EQ(text.ShownFontSize(), 100);

  text.Owner().size = {natural.x * 0.6f, 400};
  EXPECT_NEAR(text.ShownFontSize(), 60, 1.1);
  EXPECT_THAT(text.LineStarts(), ElementsAre(0));

  // An unbroken word would need a size of about 30 here. The size stops at kSmallestReadableSize
  // instead and the word splits over two lines; only when the height runs out too is the text
  // clipped.
  text.Owner().size.x = natural.x * 0.3f;
  EXPECT_EQ(text.ShownFontSize(), Text::kSmallestReadableSize);
  EXPECT_EQ(text.LineStarts().size(), 2u);
  EXPECT_FALSE(text.IsClipped());
  text.Owner().size.y = 50;
  EXPECT_TRUE(text.IsClipped());
}

TEST_F(TextTest, ABalancedHeadingKeepsItsLinesAndSizeButLeavesNoWordAlone) {
  // As wide as the words but the last, so that the plain wrap leaves "this?" alone.
  const std::string heading = "text: \"Which vehicle is this?\", fontSize: 80, minFontSize: 80, size: [";
  // Equal fontSize and minFontSize rule out shrinking, so only the break can move: from byte 17,
  // before the last word, to byte 14, one word earlier.
  const float width = Make("text: Which vehicle is, fontSize: 80").PreferredSize({}).x + 20;
  Text& plain = Make(heading + std::to_string(width) + ", 400]");
  Text& even = Make(heading + std::to_string(width) + ", 400], balance: true");
  ASSERT_EQ(plain.LineStarts().size(), 2u);
  EXPECT_EQ(plain.LineStarts()[1], std::string("Which vehicle is ").size());
  EXPECT_EQ(even.LineStarts().size(), 2u);
  EXPECT_EQ(even.ShownFontSize(), plain.ShownFontSize());
  EXPECT_EQ(even.LineStarts()[1], std::string("Which vehicle ").size());

  // One line stays as it is.
  Text& single = Make("text: \"Which one?\", fontSize: 80, size: [2000, 400], balance: true");
  EXPECT_THAT(single.LineStarts(), ElementsAre(0));
}

TEST_F(TextTest, EveryScriptWrapsAndHasItsGlyphs) {
  Open("LookScripts");
  const auto samples = Named("Safe").FindAllInChildren<Text>();
  ASSERT_EQ(samples.size(), 8u);
  for (const Text* sample : samples) {
    SCOPED_TRACE(sample->Owner().name);
    EXPECT_EQ(sample->LineStarts().size(), 2u);
    EXPECT_EQ(sample->MissingGlyphs(), 0);
    EXPECT_FALSE(sample->IsClipped());
    const bool rightToLeft = sample->Owner().name == "Arabic" || sample->Owner().name == "Hebrew";
    EXPECT_NEAR(sample->CaretAt(0).min.x, rightToLeft ? 550 : -550, 1);
  }
  EXPECT_EQ(Make("text: a\U00013000b").MissingGlyphs(), 1);
}

TEST_F(TextTest, KoreanBreaksBetweenWordsOnly) {
  Text& text = Make("text: \"\uAC00\uB098\uB2E4\uB77C\uB9C8 \uBC14\uC0AC\uC544\uC790\uCC28\", fontSize: 100");
  // Room for the first word and two syllables of the second.
  Text& part = Make("text: \"\uAC00\uB098\uB2E4\uB77C\uB9C8 \uBC14\uC0AC\", fontSize: 100");
  text.Owner().size = {part.PreferredSize({}).x + 5, 400};
  EXPECT_EQ(text.ShownFontSize(), 100);
  // Five syllables of three bytes and a space make 16. Breaking inside the second word, where two
  // more syllables fit, would give 22.
  EXPECT_THAT(text.LineStarts(), ElementsAre(0, 16)) << "the second word starts the second line, whole";
}

TEST_F(TextTest, FindsLinksAndCaretsInBothDirections) {
  for (const std::string words : {"one <link=x>two</link>\\n\\nend", "אחת <link=x>שתיים</link>\\n\\nסוף"}) {
    Text& text = Make("size: [900, 400], text: \"" + words + '"');
    const std::size_t begin = text.PlainText().find(' ') + 1;
    const std::size_t end = text.PlainText().find('\n');
    EXPECT_THAT(text.LineStarts(), ElementsAre(0, end + 1, end + 2));
    // The union of both carets spans the word whichever way it runs, so its centre hits the link
    // in either direction.
    EXPECT_EQ(text.LinkAt(text.CaretAt(begin).Union(text.CaretAt(end)).Center()), "x");
    EXPECT_EQ(text.LinkAt(text.CaretAt(0).Union(text.CaretAt(begin)).Center()), std::nullopt);
    for (const std::size_t index : {std::size_t{0}, begin, end, end + 1, text.PlainText().size()}) {
      EXPECT_EQ(text.IndexAt(text.CaretAt(index).Center()), index);
    }
  }
}

TEST_F(TextTest, RasterisesSeldomAndOnlyWhatIsInSight) {
  Text& text = Make("text: Pop");
  RecordingPainter painter;
  const auto drawAt = [&](float scale) {
    Step();
    painter.scale = scale;
    text.Draw(painter);
  };
  // The scale grows from 1/150 to 0.4 over 60 frames, and at most three textures may be used on
  // the way.
  for (int frame = 1; frame <= 60; ++frame) drawAt(frame / 150.0f);
  EXPECT_LE(painter.textures.size(), 3u);

  painter.textures.clear();
  for (const float alpha : {1.0f, 0.5f, 0.2f}) {
    text.tint.a = alpha;
    drawAt(0.4f);
  }
  ASSERT_EQ(painter.textures.size(), 1u);
  EXPECT_NEAR((*painter.textures.begin())->Width(), text.PreferredSize({}).x * 0.4f, 4);

  painter.textures.clear();
  // 201 lines reach far beyond the painter's area, so fewer than ten textures show that hidden
  // parts are left out.
  for (int line = 0; line < 200; ++line) text.text += "\nPop";
  drawAt(0.4f);
  EXPECT_THAT(painter.textures.size(), testing::AllOf(testing::Gt(4u), testing::Lt(10u)));
}

TEST_F(TextTest, ReadsMarkdown) {
  const auto styled =
      StyledText::FromMarkdown("# T\na\n[b](u?x&amp;y) <b> &#233;\n\n- c\n  1. d\n  2. e\n- f\n\ng", {});
  // A lone line break joins two lines with a space, the HTML tag stays as text, and entities are
  // decoded in the link target too.
  EXPECT_EQ(styled.text, "T\n\na b <b> é\n\n•\tc\n1.\td\n2.\te\n•\tf\n\ng");
  EXPECT_GT(styled.StyleAt(0).scale, 1);
  EXPECT_EQ(styled.StyleAt(styled.text.find('b')).link, "u?x&y");
  EXPECT_EQ(styled.StyleAt(styled.text.find("1.")).indent, 2);
}

TEST_F(TextTest, ParsesPhrases) {
  // The key ends at the first equals sign with spaces around it, so no=entry is dropped. The
  // comment starts at the last spaced double slash, and the later A wins.
  EXPECT_EQ(ParsePhrases("\uFEFFA = 1\r\n\rno=entry\n B  = x = y // kept // cut\nC = a\\nb\nD = \nA = 2"),
            (Phrases{{"A", "2"}, {"B", "x = y // kept"}, {"C", "a\nb"}, {"D", ""}}));
}

TEST_F(TextTest, LocalisedTextsFollowTheLanguage) {
  Text& hint = Make("Text: {}, textKey: Hint");
  Text& skip = Make("Text: {}, textKey: Skip");
  Text& unknown = Make("text: Spare, textKey: NoSuchKey");
  EXPECT_EQ(hint.text, "Hint");

  Localization& localization = The<Localization>();
  localization.AddSource({"Hebrew", "Hint = {who} רמז {0}\nNoSuchKey = יש", true});
  localization.SetLanguage("Hebrew");
  localization.SetToken("who", "Tovan");
  EXPECT_EQ(hint.text, "Tovan רמז {0}");
  EXPECT_EQ(hint.direction, TextDirection::RightToLeft);
  // The added source lacks Skip, so the fallback text keeps its own direction.
  EXPECT_EQ(skip.text, "Skip");
  EXPECT_EQ(skip.direction, TextDirection::Auto);

  hint.Owner().SetActive(false);
  localization.SetLanguage("Swedish");
  // The Hebrew source has this key and Swedish does not, so the spawned text must have been kept
  // to return to. The inactive hint stays stale until it is switched on again.
  EXPECT_EQ(unknown.text, "Spare");
  EXPECT_NE(hint.text, "Hint");
  hint.Owner().SetActive(true);
  EXPECT_EQ(hint.text, "Hint");

  Step();
  Restart();
  EXPECT_EQ(The<Localization>().CurrentLanguage(), "Swedish");
}

TEST_F(TextTest, WidgetsFitTheirTextsAndAnswerAFinger) {
  Open("LookWidgets");
  for (const Text* text : Named("Screen").FindAllInChildren<Text>()) {
    EXPECT_FALSE(text->IsClipped()) << text->Owner().Path();
  }
  const SceneObject& face = *Named("Next").FindChild("Face");
  const float atRest = face.position.y;
  Play("press Next\nwait 0.1");
  EXPECT_LT(face.position.y, atRest);
  Play("release\ntap Sound\nexpect visible Sound/WhenOn\ntap Name\ntype 42\nenter\nexpect text Name 42");
}

}  // namespace
}  // namespace quorbit
