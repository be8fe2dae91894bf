/*
 * Checks the helpers that fit a screen's texts to the language, along with tag search, web
 * requests and a guarded loop. The language tests spawn one screen, set the language and let the
 * helper walk the tagged objects; font, direction and the RTLFixControls it adds are then read
 * from the texts. That component finishes its work over time, so those tests run the clock before
 * they look at the direction.
 */
#include "game/startup/utilities/utility_extensions.h"

#include "engine/core/scheduler.h"
#include "engine/net/network.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/screens/language/rtl_fix_controls.h"
#include "game/startup/utilities/transform_extensions.h"
#include "tests/support/loopback.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

constexpr std::string_view kDefaultFont = "";  // The engine's own choice.
constexpr std::string_view kThaiFont = "Noto Sans Thai";

class UtilityExtensionsTest : public RuntimeTest {
 protected:
  // Two tagged texts, one of them localised, a tagged object without a text, and a text without the tag.
  SceneObject& SpawnScreen() {
    // Box has the tag but no text and Plain a text but no tag, so a change to either shows that
    // one of the two conditions was dropped.
    SceneObject& screen = Spawn(R"(
      children:
        Title: {tag: Translate, text: Welcome, alignment: top-left}
        Box:
          tag: Translate
          children:
            Label: {tag: Translate, text: Hint, textKey: Hint}
        Plain: {text: Untouched}
    )");
    // These point into the spawned screen, so a test has to call this method before it uses them.
    title = &screen.FindChild("Title")->Get<Text>();
    label = &screen.FindChild("Box/Label")->Get<Text>();
    plain = &screen.FindChild("Plain")->Get<Text>();
    box = screen.FindChild("Box");
    return screen;
  }

  bool Organise(std::string language, bool status, SceneObject& screen) {
    // The helper takes the language from Localization, so it must be set first. The result is true
    // for Thai and false for the other languages tried here.
    The<Localization>().SetLanguage(std::move(language));
    return UtilityExtensions::OrganiseTextViewByLang(status, screen);
  }

  Text* title = nullptr;
  Text* label = nullptr;
  Text* plain = nullptr;
  SceneObject* box = nullptr;
};

TEST_F(UtilityExtensionsTest, TagsAreFoundDepthFirstBelowTheParent) {
  SceneObject& parent = Spawn(R"(
    tag: Gift
    children:
      A: {tag: Gift, children: {A1: {tag: Gift, children: {A1a: {tag: Gift}}}, A2: {tag: Other}}}
      B: {tag: Gift, active: false, children: {B1: {tag: Gift}}}
      C: {children: {C1: {tag: Gift}}}
  )");
  std::vector<std::string> names;
  // The parent carries the tag but is not among its own results. The inactive B is searched with
  // its child, and C is searched through although it has no tag itself.
  for (const SceneObject* found : TransformExtensions::FindObjectsWithTag(parent, "Gift")) names.push_back(found->name);
  EXPECT_THAT(names, ElementsAre("A", "A1", "A1a", "B", "B1", "C1"));
  // The single search gives the first match in the same order, or null when there is none.
  EXPECT_EQ(TransformExtensions::FindObjectWithTag(parent, "Gift")->name, "A");
  EXPECT_EQ(TransformExtensions::FindObjectWithTag(parent, "Other")->name, "A2");
  EXPECT_EQ(TransformExtensions::FindObjectWithTag(parent, "None"), nullptr);
}

TEST_F(UtilityExtensionsTest, TheFontFollowsTheLanguageAtEveryCall) {
  SceneObject& screen = SpawnScreen();
  EXPECT_FALSE(Organise("English", false, screen));
  EXPECT_EQ(title->font, kDefaultFont);
  EXPECT_TRUE(Organise("Thai", false, screen));
  EXPECT_EQ(title->font, kThaiFont);
  EXPECT_EQ(label->font, kThaiFont);
  // A second call in Thai keeps the Thai font.
  EXPECT_TRUE(Organise("Thai", true, screen));
  EXPECT_EQ(label->font, kThaiFont);
  // The flag is still true from Thai, but the language decides, so the default font returns.
  EXPECT_FALSE(Organise("German", true, screen));
  EXPECT_EQ(label->font, kDefaultFont);
  EXPECT_EQ(plain->font, "");
  // Box is tagged, but without a text it gets no component.
  EXPECT_FALSE(box->Find<RTLFixControls>());
}

TEST_F(UtilityExtensionsTest, RightToLeftFollowsTheLanguageFromThaiOnward) {
  SceneObject& screen = SpawnScreen();
  ASSERT_TRUE(Organise("Thai", false, screen));
  // Straight from Thai, with the flag still set: the font and the direction change in the same call.
  EXPECT_FALSE(Organise("Arabic", true, screen));
  EXPECT_EQ(title->font, kDefaultFont);
  // These two stop the test on failure, because the lines below fetch the components without
  // looking whether they exist.
  ASSERT_TRUE(title->Owner().Find<RTLFixControls>());
  ASSERT_TRUE(label->Owner().Find<RTLFixControls>());
  EXPECT_FALSE(box->Find<RTLFixControls>());
  EXPECT_FALSE(plain->Owner().Find<RTLFixControls>());
  RunFor(0.2);
  for (const Text* text : {title, label}) {
    EXPECT_EQ(text->direction, TextDirection::RightToLeft) << text->Owner().name;
    EXPECT_TRUE(text->mirrorAlignment) << text->Owner().name;
  }
  // (0, 1) is the top left given in the scene. The alignment itself is kept and a flag mirrors it,
  // so turning back needs no memory of the old value.
  EXPECT_EQ(title->alignment.min, Vec2(0, 1)) << "mirrored, not moved";
  EXPECT_EQ(title->text, "Welcome");
  // Label is the localised text. Its LocalizedText is switched off while the text runs right to
  // left and must be on again afterwards.
  EXPECT_FALSE(label->Owner().Get<LocalizedText>().IsEnabled());

  // Into Hebrew the texts stay right to left; out of it they turn back.
  EXPECT_FALSE(Organise("Hebrew", false, screen));
  EXPECT_TRUE(title->Owner().Get<RTLFixControls>().IsEnabled());
  EXPECT_TRUE(Organise("Thai", false, screen));
  RunFor(0.2);
  // Leaving right to left disables the component but does not remove it, so it is still there to
  // be fetched.
  EXPECT_FALSE(title->Owner().Get<RTLFixControls>().IsEnabled());
  EXPECT_TRUE(label->Owner().Get<LocalizedText>().IsEnabled());
  EXPECT_EQ(title->direction, TextDirection::Auto);
  EXPECT_FALSE(title->mirrorAlignment);
  EXPECT_EQ(title->font, kThaiFont);
}

TEST_F(UtilityExtensionsTest, RightToLeftTextsAreShownInLogicalOrder) {
  Text& text = Spawn("{text: old, alignment: bottom-left, size: [300, 200]}").Get<Text>();
  // An empty string changes nothing: the old text and its direction both stay.
  UtilityExtensions::FixTextForUI(text, "");
  EXPECT_EQ(text.text, "old");
  EXPECT_EQ(text.direction, TextDirection::Auto);
  // The letters keep the order in which they are typed, and drawing them from the right is left to
  // the direction. Windows line ends become plain ones, and line breaks at the end are dropped.
  UtilityExtensions::FixTextForUI(text, "אחת שתיים\r\nשלוש\n\n");
  EXPECT_EQ(text.text, "אחת שתיים\nשלוש");
  EXPECT_EQ(text.direction, TextDirection::RightToLeft);
  EXPECT_TRUE(text.mirrorAlignment);

  Text& other = Spawn("{text: old}").Get<Text>();
  UtilityExtensions::FixRTLText(other, "مرحبا بك");
  EXPECT_EQ(other.text, "مرحبا بك");
  EXPECT_EQ(other.direction, TextDirection::RightToLeft);
  // This form works through the component, which keeps the text it was given. The text is read
  // again after a while to show that the component's own work leaves it as it was.
  EXPECT_EQ(other.Owner().Get<RTLFixControls>().inputText(), "مرحبا بك");
  RunFor(0.2);
  EXPECT_EQ(other.text, "مرحبا بك");
}

TEST_F(UtilityExtensionsTest, RequestsAreSentAndForgotten) {
  LoopbackHttpServer server;
  server.Serve("/seen", {.body = "thanks"});
  const TaskHandle sent = The<Scheduler>().Start(UtilityExtensions::GetRequest(server.Url("/seen")));
  // Nothing is served under this path, and the task must still come to its end.
  const TaskHandle missing = The<Scheduler>().Start(UtilityExtensions::GetRequest(server.Url("/gone")));
  EXPECT_TRUE(RunUntil([&] { return !sent.IsRunning() && !missing.IsRunning(); }));
  // Both requests are under way together, so their order of arrival is not fixed.
  EXPECT_THAT(server.Requests(), testing::UnorderedElementsAre(HasSubstr("GET /seen"), HasSubstr("GET /gone")));

  EXPECT_TRUE(UtilityExtensions::IsHaveInternetConnection());
  The<Network>().SetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(UtilityExtensions::IsHaveInternetConnection());
  // Without a network the task ends within one step and sends nothing, which is why the server
  // still counts 2 requests.
  const TaskHandle offline = The<Scheduler>().Start(UtilityExtensions::GetRequest(server.Url("/seen")));
  Step();
  EXPECT_FALSE(offline.IsRunning());
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(UtilityExtensionsTest, ForEachVisitsInOrderAndLogsWhatIsAbsent) {
  const std::vector<int> numbers = {3, 1, 2};
  std::vector<int> seen;
  UtilityExtensions::ForEach(numbers, [&](const int& number) { seen.push_back(number); });
  EXPECT_THAT(seen, ElementsAre(3, 1, 2));
  UtilityExtensions::ForEach(numbers, nullptr);
  // The type is spelled out because it cannot be deduced from a null pointer. The callback is
  // never called, so the count stays at 3.
  UtilityExtensions::ForEach<std::vector<int>>(nullptr, [&](const int& number) { seen.push_back(number); });
  EXPECT_EQ(seen.size(), 3u);
  // One line for each call above, in the order of the calls; the first loop, which had both parts,
  // logs nothing.
  EXPECT_THAT(log, ElementsAre(HasSubstr("no action"), HasSubstr("no source")));
}

}  // namespace
}  // namespace quorbit
