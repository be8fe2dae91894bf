/*
 * Checks that a popup adapts its tagged texts to the current language, both when it starts and on
 * each change while it is enabled. The language is set before the controls are added, so the first
 * layout is tested without a change event.
 */
#include "game/startup/controls/base_controls.h"

#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "game/screens/language/rtl_fix_controls.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class PopupProbe : public BaseControls {};

using BaseControlsTest = RuntimeTest;

TEST_F(BaseControlsTest, LaysOutItsTextsAtStartAndAtEachChangeOfLanguage) {
  The<Localization>().SetLanguage("Thai");
  SceneObject& popup = Spawn("children: {Title: {tag: Translate, text: Welcome}}");
  const Text& title = popup.FindChild("Title")->Get<Text>();
  PopupProbe& controls = popup.Add<PopupProbe>();
  Step();
  EXPECT_TRUE(controls.IsThaiFontEnabled);
  EXPECT_EQ(title.font, "Noto Sans Thai");

  The<Localization>().SetLanguage("Urdu");
  // No step comes between the change and this check, so the layout must happen inside SetLanguage.
  EXPECT_FALSE(controls.IsThaiFontEnabled);
  EXPECT_EQ(title.font, "");
  EXPECT_TRUE(title.Owner().Find<RTLFixControls>());

  // Disabled, it no longer listens.
  controls.SetEnabled(false);
  The<Localization>().SetLanguage("Thai");
  EXPECT_EQ(title.font, "");
  controls.SetEnabled(true);
  // The change made while it was disabled was missed, so the layout is asked for directly.
  controls.CheckLanguage();
  EXPECT_EQ(title.font, "Noto Sans Thai");
}

}  // namespace
}  // namespace quorbit
