/*
 * Checks the looks and the counting of a quiz's options in its older and newer style. ShowQuiz
 * builds the scene from text, the tests call the click methods directly, and the static helpers
 * find the options by name to read sprite, tint, font size and marker. The three kinds of click
 * differ: multi-select toggles and counts, a single choice releases the others, and an age range
 * also restyles the text.
 */
#include "game/startup/layout/multiple_choice_selection.h"

#include "engine/core/json.h"
#include "engine/scene/resources.h"
#include "game/startup/init.h"
#include "platform/local/journal.h"
#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

class MultipleChoiceSelectionTest : public DriverTest {
 protected:
  MultipleChoiceSelection& ShowQuiz(bool isNewVersion) {
    // The options start with the inactive sprite, hidden marks and a blue tint that no style sets,
    // so any change can be traced to a click. Next starts hidden too.
    std::string quiz = R"(
Quiz:
  MultipleChoiceSelection:
    optionButtons: [A, B, C]
    optionTexts: [A/Label, B/Label, C/Label]
    circleObjects: [A/Mark, B/Mark, C/Mark]
    nextButton: Next
    optionDeactiveSprite: snowman
    optionActiveSprite: evergreen-tree
    isNewVersion: STYLE
  children:
    A: {art: snowman, children: {Label: {text: One, tint: "#336699"}, Mark: {active: false}}}
    B: {art: snowman, children: {Label: {text: Two, tint: "#336699"}, Mark: {active: false}}}
    C: {art: snowman, children: {Label: {text: Three, tint: "#336699"}, Mark: {active: false}}}
    Next: {active: false})";
    // STYLE is a placeholder of 5 characters, replaced by the flag before the scene is read.
    Show(quiz.replace(quiz.find("STYLE"), 5, isNewVersion ? "true" : "false"));
    return The<World>().FindByName("Quiz")->Get<MultipleChoiceSelection>();
  }

  static Image& OptionImage(const char* option) { return Named(option).Get<Image>(); }
  static Text& OptionText(const char* option) { return Named(option).FindChild("Label")->Get<Text>(); }
  static bool IsChosen(const char* option) { return OptionImage(option).art.name == "evergreen-tree"; }
  static bool IsMarked(const char* option) { return Named(option).FindChild("Mark")->IsActive(); }
  static bool IsNextShown() { return The<World>().FindByName("Next")->IsActive(); }
};

TEST_F(MultipleChoiceSelectionTest, AMultipleChoiceTogglesAndKeepsTheNextButton) {
  for (const bool isNewVersion : {true, false}) {
    MultipleChoiceSelection& quiz = ShowQuiz(isNewVersion);
    // The scene text hides the button, so it is the component that has shown it, before any click.
    EXPECT_TRUE(IsNextShown());  // From the first frame.
    quiz.OnClickedMultiSelect(0);
    quiz.OnClickedMultiSelect(2);
    EXPECT_TRUE(IsChosen("A") && IsChosen("C") && !IsChosen("B"));
    // Only the newer style shows the mark beside a chosen option; the sprite changes in both.
    EXPECT_EQ(IsMarked("A"), isNewVersion);
    EXPECT_EQ(OptionText("A").tint, kWhite);
    EXPECT_EQ(quiz.TotalSelected(), 2);

    quiz.OnClickedMultiSelect(2);
    quiz.OnClickedMultiSelect(0);
    EXPECT_FALSE(IsChosen("A") || IsMarked("A"));
    EXPECT_EQ(quiz.TotalSelected(), 0);
    EXPECT_TRUE(IsNextShown());
    // The newer style leaves the text as it was; the older one turns it black.
    EXPECT_EQ(OptionText("A").tint, isNewVersion ? kWhite : kBlack);
    // Everything is looked up by name, so the old quiz must be gone before the next round shows
    // another under the same names.
    The<World>().FindByName("Quiz")->Destroy();
    Step();
  }
}

TEST_F(MultipleChoiceSelectionTest, ASingleChoiceLetsGoOfTheOthers) {
  MultipleChoiceSelection& quiz = ShowQuiz(false);
  quiz.OnClicked(0);
  quiz.OnClicked(1);
  EXPECT_TRUE(IsChosen("B") && !IsChosen("A") && !IsChosen("C"));
  EXPECT_EQ(OptionText("B").tint, kWhite);
  EXPECT_EQ(OptionText("A").tint, kBlack);
  // Single choices do not enter the count, which belongs to multi-select.
  EXPECT_EQ(quiz.TotalSelected(), 0);
  // The valid indices are 0 to 2. The error's wording is left open, and only the helper's answer
  // for no error is ruled out.
  EXPECT_THAT(ErrorFrom([&] { quiz.OnClicked(3); }), Not(HasSubstr("nothing was thrown")));
}

TEST_F(MultipleChoiceSelectionTest, AnAgeRangeIsHighlightedByStyleAndLetGoButForTheLast) {
  // This grey, about 0.78, tints the chosen option's image and is not the 0.5 grey of the text
  // that is not chosen.
  const Color grey{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  MultipleChoiceSelection& older = ShowQuiz(false);
  older.OnClickedAgeRange(2);
  older.OnClickedAgeRange(1);
  EXPECT_TRUE(IsChosen("B") && !IsChosen("C"));
  EXPECT_NEAR(OptionImage("B").tint.r, grey.r, 1e-6);
  EXPECT_EQ(OptionText("B").tint, kBlack);
  EXPECT_EQ(OptionText("B").fontSize, 80);
  EXPECT_EQ(OptionImage("C").tint, kWhite);
  EXPECT_EQ(OptionText("C").tint, kGrey);
  EXPECT_EQ(OptionText("C").fontSize, 60);

  older.OnClickedAgeRange(2);
  // Letting go resets the options before the last one, so C keeps both its sprite and its font
  // size of 80.
  older.OnRangeDeselect();
  EXPECT_FALSE(IsChosen("A") || IsChosen("B"));
  EXPECT_TRUE(IsChosen("C"));  // The last option keeps its look.
  EXPECT_EQ(OptionText("B").tint, kGrey);
  EXPECT_EQ(OptionText("C").fontSize, 80);
  The<World>().FindByName("Quiz")->Destroy();
  Step();

  MultipleChoiceSelection& newer = ShowQuiz(true);
  newer.OnClickedAgeRange(0);
  EXPECT_EQ(OptionImage("A").tint, kWhite);
  EXPECT_EQ(OptionText("A").fontSize, 100);
  // In the newer style an option that is not chosen has a fully transparent image, while its text
  // keeps the tint from the scene: #336699 is 51, 102 and 153 out of 255, or 0.2, 0.4 and 0.6.
  EXPECT_EQ(OptionImage("B").tint, (Color{1, 1, 1, 0}));
  EXPECT_EQ(OptionText("B").tint, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(OptionText("B").fontSize, 60);
}

TEST_F(MultipleChoiceSelectionTest, EveryClickTicksLightly) {
  Init& boot = The<World>().Create("Init").Add<Init>();
  // Init serves here only as the holder of Config, so the component is switched off before the
  // quiz is shown.
  boot.SetEnabled(false);
  boot.Config = The<Resources>().LoadConfig<AppConfig>();
  MultipleChoiceSelection& quiz = ShowQuiz(true);
  quiz.OnClicked(0);
  quiz.OnClickedMultiSelect(1);
  quiz.OnClickedAgeRange(2);
  quiz.OnRangeDeselect();
  std::vector<std::string> buzzes;
  for (const JournalEntry& entry : The<Journal>().Read("vibration")) buzzes.push_back(WriteJson(entry.params));
  EXPECT_THAT(buzzes, testing::Each(R"({"strength":50,"milliseconds":50})"));
  // Each also accepts an empty list, so the count is needed to prove that all four calls buzzed,
  // the deselection among them.
  EXPECT_EQ(buzzes.size(), 4u);
}

}  // namespace
}  // namespace quorbit
