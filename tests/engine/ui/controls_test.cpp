/*
 * Tests buttons, toggles, sliders, scrolling, triggers, text fields and links with scripted
 * touches. Show builds a scene from YAML, Play runs a script of presses, moves and waits, and the
 * test then reads the controls or the events they raised. Several handlers append words to one
 * string, so a single comparison proves both what fired and in which order. Handlers that must
 * stay silent call ADD_FAILURE.
 */
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_links.h"
#include "engine/ui/toggle.h"
#include "tests/support/driver_test.h"
#include "tools/drive/target.h"

namespace quorbit {
namespace {

// Words that need no font, with a link in their right half.
class Caption : public TextGraphic {
 public:
  static void Describe(Type<Caption>& type) { type.Base<Graphic>().Field("words", &Caption::words, Primary{}); }

  void Draw(Painter&) override {}
  std::string PlainText() override { return words; }
  void ShowVerbatim(std::string text) override { words = std::move(text); }
  // The link's id is the words themselves; the middle, at x = 0, is not part of the link.
  std::optional<std::string> LinkAt(Vec2 point) override { return point.x > 0 ? std::optional(words) : std::nullopt; }

  std::string words;
};

class ControlsTest : public DriverTest {
 protected:
  // The scenes below name Caption by its type, so it is registered before a test calls Show.
  ControlsTest() { The<TypeRegistry>().Add<Caption>(); }
};

// The content is 4000 tall in a view of 1000, so it scrolls through 3000. The thumb takes 1000 /
// 4000 of the 1000 tall bar, which is 250, and so travels 750.
constexpr std::string_view kList = R"(
View:
  size: [600, 1000]
  RectMask: {}
  TouchArea: {}
  ScrollView: {content: Rows, verticalBar: Bar}
  children:
    Rows:
      anchor: top
      pivot: [0.5, 1]
      size: [600, 4000]
      children:
        Row: {anchor: top, at: [0, -500], size: [600, 300], Panel: {}, Button: {}}
Bar:
  at: [400, 0]
  size: [60, 1000]
  Panel: {}
  ScrollBar: {direction: BottomToTop, handle: Thumb}
  children:
    Thumb: {anchor: fill, Panel: {}})";

TEST_F(ControlsTest, AButtonSinksAndClicksOnlyWhenLetGoOnIt) {
  Show(R"(
Group:
  CanvasGroup: {}
  children:
    Play: {size: 300, Button: {face: Face}, children: {Face: {anchor: fill, Panel: {}}}})");
  Button& button = Named("Play").Get<Button>();
  std::string heard;
  button.onTap.Subscribe([&] { heard += "tap "; });
  The<ControlEvents>().clicked.Subscribe([&](Control&) { heard += "click "; });

  Play("press Play");
  EXPECT_EQ(Named("Face").position.y, -button.sink);
  // The button is 300 wide, so 600 to the side is off it and the release must not click.
  Play("move by 600 0\nrelease");
  EXPECT_EQ(Named("Face").position.y, 0);

  button.interactable = false;
  Play("tap Play");
  button.interactable = true;
  Named("Group").Get<CanvasGroup>().interactable = false;
  Play("tap Play");
  Named("Group").Get<CanvasGroup>().interactable = true;
  Play("pinch Play 2");
  EXPECT_EQ(heard, "");

  Play("tap Play");
  EXPECT_EQ(heard, "click tap ");
}

TEST_F(ControlsTest, TogglesAndSlidersFollowTheFinger) {
  Show(R"(
Sound: {at: [0, 600], size: 200, Panel: {}, Toggle: {whenOn: Tick}, children: {Tick: {size: 50}}}
Volume:
  size: [1000, 100]
  Panel: {}
  Slider: {maxValue: 10, wholeNumbers: true, value: 2, handle: Knob, fill: Fill}
  children:
    Fill: {anchor: fill}
    Knob: {size: 120, Panel: {}})");
  // One whole step is 100 units of the 1000 wide slider: 2 + 4.2 is 6.2, rounded to 6. A further 7
  // steps would reach 13 and stop at 10.
  Play("expect hidden Tick\ntap Sound\nexpect visible Tick\ndrag Knob by 420 50");
  EXPECT_EQ(Named("Volume").Get<Slider>().GetValue(), 6);
  EXPECT_NEAR(Named("Fill").LocalRect().Size().x, 600, 0.01);
  Play("drag Knob by 700 0");
  EXPECT_EQ(Named("Volume").Get<Slider>().GetValue(), 10);
  Play("tap Volume");
  EXPECT_EQ(Named("Volume").Get<Slider>().GetValue(), 5);
}

TEST_F(ControlsTest, AListTakesTheFingerFromItsButtonsGlidesAndSpringsBack) {
  Show(kList);
  const ScrollView& view = Named("View").Get<ScrollView>();
  // A reference, so each check reads where the rows are now, while caught below is a copy to
  // compare with.
  const float& scrolled = Named("Rows").position.y;
  Named("Row").Get<Button>().onTap.Subscribe([] { ADD_FAILURE() << "scrolling tapped a row"; });

  Play("press Row\nmove by 0 -400");
  // Dragged 400 past its top, the list gives way by only part of that.
  EXPECT_THAT(scrolled, testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
  Play("release\nwait 1");
  EXPECT_NEAR(scrolled, 0, 0.2);

  Play("drag Row by 0 300\nwait 1");
  EXPECT_NEAR(scrolled, 300, 1);
  Play("swipe View up\nwait 0.2\npress View");
  const float caught = scrolled;
  EXPECT_GT(caught, 1100);
  Play("wait 0.5\nrelease");
  EXPECT_EQ(scrolled, caught);

  Play("swipe View up\nswipe View up\nwait 4");
  EXPECT_NEAR(view.NormalizedPosition(kVertical), 0, 0.001);
}

TEST_F(ControlsTest, AScrollBarAndItsViewKeepInStep) {
  Show(kList);
  EXPECT_NEAR(Named("Thumb").LocalRect().Size().y, 250, 0.01);
  Play("drag Thumb by 0 -375");
  // 375 of the thumb's 750 is half, so the rows move half of 3000.
  EXPECT_NEAR(Named("Rows").position.y, 1500, 1);
  Named("View").Get<ScrollView>().SetNormalizedPosition(kVertical, 0.25f);
  Step();
  EXPECT_NEAR(Named("Bar").Get<ScrollBar>().GetValue(), 0.25, 0.001);
}

TEST_F(ControlsTest, ATriggerTakesOnlyWhatItIsWiredFor) {
  Show(kList);
  Named("Row").Get<Button>().SetEnabled(false);
  std::string heard;
  EventTrigger& trigger = Named("Row").Add<EventTrigger>();
  trigger.onPointerDown.Subscribe([&](Vec2) { heard += "down "; });
  trigger.onPointerUp.Subscribe([&](Vec2) { heard += "up "; });
  Play("drag Row by 0 100");
  trigger.onEndDrag.Subscribe([&](Vec2) { heard += "end "; });
  Play("drag Row by 0 100");
  // The first drag passes through to the list, as nothing listens for drags yet. With onEndDrag
  // wired the trigger keeps the second, so the rows stand at 100 and not 200.
  EXPECT_EQ(heard, "down up down up end ");
  EXPECT_NEAR(Named("Rows").position.y, 100, 1);
}

TEST_F(ControlsTest, FieldsTakeWhatTheyAcceptWhileInUse) {
  Show(R"(
Name:
  size: [900, 150]
  Panel: {}
  TextField: {display: Line, characterLimit: 8, placeholder: Prompt}
  children: {Line: {anchor: fill, Caption: {}}, Prompt: {anchor: fill, Caption: Who}}
Number:
  at: [0, 400]
  size: [900, 150]
  Panel: {}
  TextField: {display: Line, accepts: Integer}
  children: {Line: {anchor: fill, Caption: {}}})");
  TextField& name = Named("Name").Get<TextField>();
  std::string submitted;
  name.onSubmit.Subscribe([&](const std::string& text) { submitted = text; });
  The<Input>().backPressed.Subscribe([] { ADD_FAILURE() << "back should only have put the keyboard away"; });

  Play("expect text Name Who\ntap Name\ntype <b>né\nerase");
  // Text still being composed shows in the display but is not yet part of GetText.
  The<Input>().Post(TypingEvent{"ね", true});
  Step();
  EXPECT_EQ(name.GetText(), "<b>n");
  EXPECT_THAT(TextOf(Named("Name")), HasSubstr("<b>nね"));
  Play("type 猫です、か\nenter\nexpect text Name <b>n猫です、");
  // Four characters stand already, so the limit of 8 admits four of the five typed; it counts
  // characters, not bytes.
  EXPECT_EQ(submitted, "<b>n猫です、");

  // The letter, the second minus and the point are refused, which leaves -125.
  Play("tap Number\ntype -1a-2.5\nback\nexpect text Number -125\ntap Number\ntap 10 10");
  EXPECT_THAT(FailureOf("type 7"), HasSubstr("no text field"));
}

TEST_F(ControlsTest, ALinkIsTappedAndTheTextAroundItIsNot) {
  Show(R"(
Card:
  size: [1400, 300]
  Panel: {}
  Button: {}
  children:
    Terms: {anchor: fill, Caption: terms, touchable: false, TextLinks: {}})");
  std::string heard;
  Named("Terms").Get<TextLinks>().onLink.Subscribe([&](const std::string& id) { heard += id + " "; });
  Named("Card").Get<Button>().onTap.Subscribe([&] { heard += "card "; });
  // The first tap lands in the right half, where LinkAt answers; the second hits the middle, which
  // is no link, and goes through to the card.
  Play("tap 1200 1389\ntap \"terms\"");
  EXPECT_EQ(heard, "terms card ");
}

}  // namespace
}  // namespace quorbit
