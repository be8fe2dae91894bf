/*
 * Checks a component that takes over a Text, keeps its own input string and lays the text out
 * right to left. The tests read the label's direction as the sign of a layout: they set it back to
 * Auto, change one thing, step the game and see whether it has turned again. SpawnTakenOver has to
 * run before anything that uses the label, since it fills the pointers.
 */
#include "game/screens/language/rtl_fix_controls.h"

#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "engine/text/localized_text.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

constexpr std::string_view kGreeting = "שלום עולם";

class RTLFixControlsTest : public RuntimeTest {
 protected:
  // A localised text in a box, which the component takes over.
  RTLFixControls& SpawnTakenOver() {
    SceneObject& root = Spawn(R"(
      children:
        Holder: {children: {Label: {text: Hint, textKey: Hint, size: [400, 100], alignment: left}}}
        Elsewhere: {}
    )");
    label = &root.FindChild("Holder/Label")->Get<Text>();
    elsewhere = root.FindChild("Elsewhere");
    return label->Owner().Add<RTLFixControls>();
  }

  // Turns the text back, so that only a new layout can make it right to left again.
  void Unsettle() {
    label->direction = TextDirection::Auto;
    // A step with nothing changed must leave Auto alone; if the component laid out in every frame,
    // the later check for RightToLeft would pass whatever the change did.
    Step();
    ASSERT_EQ(label->direction, TextDirection::Auto) << "laid out again with nothing changed";
  }

  Text* label = nullptr;
  // An empty second parent for the label to be moved under.
  SceneObject* elsewhere = nullptr;
};

TEST_F(RTLFixControlsTest, TakesOverTheTextAndShowsItRightToLeft) {
  RTLFixControls& controls = SpawnTakenOver();
  EXPECT_TRUE(controls.IsEnabled());
  // Adding the component enables it at once, but the layout comes later, so the direction has not
  // turned yet.
  EXPECT_EQ(label->direction, TextDirection::Auto);
  RunFor(0.1);
  EXPECT_EQ(controls.inputText(), "Hint");
  EXPECT_FALSE(label->Owner().Get<LocalizedText>().IsEnabled());
  EXPECT_EQ(label->text, "Hint");
  EXPECT_EQ(label->direction, TextDirection::RightToLeft);
  EXPECT_TRUE(label->mirrorAlignment);

  // Disabled, it gives the text its own layout back; enabled, it takes it again.
  controls.SetEnabled(false);
  EXPECT_EQ(label->direction, TextDirection::Auto);
  EXPECT_FALSE(label->mirrorAlignment);
  controls.SetEnabled(true);
  Step();
  EXPECT_EQ(label->direction, TextDirection::RightToLeft);
}

TEST_F(RTLFixControlsTest, LaysOutAgainWheneverWhatItDependsOnChanges) {
  SpawnTakenOver();
  RunFor(0.1);
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"text", [&] { label->text = "written over"; }},
      {"font size", [&] { label->fontSize += 1; }},
      {"size", [&] { label->Owner().size.x += 10; }},
      {"enabled", [&] { label->SetEnabled(!label->IsEnabled()); }},
      {"screen", [&] { The<Screen>().windowPixels.x += 100; }},
      {"parent", [&] { label->Owner().SetParent(elsewhere); }},
  };
  // No change is undone by the loop, so each one runs on the label as the earlier ones left it.
  for (const auto& [name, change] : changes) {
    Unsettle();
    change();
    Step();
    EXPECT_EQ(label->direction, TextDirection::RightToLeft) << name;
  }
  // What was written over the text gives way to the input.
  EXPECT_EQ(label->text, "Hint");
}

TEST_F(RTLFixControlsTest, ASuppliedTextIsShownAsItIsWritten) {
  Text& text = Spawn("{text: old, textKey: Hint}").Get<Text>();
  RTLFixControls& controls = text.Owner().Add<RTLFixControls>();
  // The input holds one break of each style. The shown text has the first reduced to a plain
  // newline and the last one dropped, while inputText() still returns the string as it was given.
  controls.SetInputText(std::string(kGreeting) + "\r\nשורה\n");
  // Paused, the game still shows it.
  The<Clock>().SetTimeScale(0);
  RunFor(0.2);
  EXPECT_EQ(text.text, std::string(kGreeting) + "\nשורה");
  EXPECT_EQ(text.direction, TextDirection::RightToLeft);
  EXPECT_EQ(controls.inputText(), std::string(kGreeting) + "\r\nשורה\n");

  controls.SetInputText("");
  Step();
  EXPECT_EQ(text.text, "");
}

TEST_F(RTLFixControlsTest, WithoutATextItDoesNothing) {
  // The object has no Text, so both the running frames and the direct call have to cope without
  // one and leave the input as it was.
  RTLFixControls& controls = Spawn("{RTLFixControls: {inputText: x}}").Get<RTLFixControls>();
  RunFor(0.2);
  controls.FixTextForUI();
  EXPECT_EQ(controls.inputText(), "x");
}

}  // namespace
}  // namespace quorbit
