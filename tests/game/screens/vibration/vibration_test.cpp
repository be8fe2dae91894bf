/*
 * Calls Vibration::Vibrate and reads the journal to see which buzzes reached the platform. A buzz
 * needs a boot object with its configuration, the player's setting, the remote switch and a high
 * enough API level; the tests take these away one at a time.
 */
#include "game/screens/vibration/vibration.h"

#include "engine/core/json.h"
#include "engine/scene/resources.h"
#include "game/startup/init.h"
#include "game/startup/settings.h"
#include "platform/local/journal.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class VibrationTest : public RuntimeTest {
 protected:
  // The boot object as the boot leaves it, with the game's configuration loaded, but with no boot running.
  AppConfig& Boot() {
    Init& init = The<World>().Create("Init").Add<Init>();
    // Disabled before any frame runs, so the component only serves as the holder of the
    // configuration.
    init.SetEnabled(false);
    init.Config = The<Resources>().LoadConfig<AppConfig>();
    return *init.Config;
  }

  // What the phone was asked for, one buzz a line.
  static std::vector<std::string> Buzzes() {
    std::vector<std::string> buzzes;
    for (const JournalEntry& entry : The<Journal>().Read("vibration")) buzzes.push_back(WriteJson(entry.params));
    return buzzes;
  }

  // Doubled braces are literal ones in the format, so 50 gives {"strength":50,"milliseconds":50}.
  // The comparison is on exact text, including the order of the keys.
  static std::string Buzz(int strength) { return Format(R"({{"strength":{0},"milliseconds":50}})", strength); }
};

TEST_F(VibrationTest, EachKindBuzzesWithItsStrength) {
  Boot();
  for (const VibrationTypes type : {VibrationTypes::SelectionChange, VibrationTypes::None, VibrationTypes::ImpactLight,
                                    VibrationTypes::ImpactMedium, VibrationTypes::ImpactHeavy, VibrationTypes::Success,
                                    VibrationTypes::Warning, VibrationTypes::Failure}) {
    Vibration::Vibrate(type);
  }
  // Only the light and medium impacts are weaker; None buzzes at full strength like the rest.
  EXPECT_THAT(Buzzes(),
              ElementsAre(Buzz(255), Buzz(255), Buzz(50), Buzz(100), Buzz(255), Buzz(255), Buzz(255), Buzz(255)));
}

TEST_F(VibrationTest, ThePlayersSwitchTheRemoteSwitchAndTheBootEachKeepItStill) {
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);  // No boot object yet, so no configuration to ask.
  EXPECT_FALSE(Init::IsCreated());

  AppConfig& config = Boot();
  Settings::SetVibrate(false);
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  // Switched back on before the remote switch goes off, so that each is shown to silence the phone
  // alone.
  Settings::SetVibrate(true);
  config.hapticFeedback = false;
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  EXPECT_THAT(Buzzes(), IsEmpty());

  config.hapticFeedback = true;
  Vibration::Vibrate(VibrationTypes::ImpactMedium);
  EXPECT_THAT(Buzzes(), ElementsAre(Buzz(100)));
}

TEST_F(VibrationTest, OnlySystemsFromApiLevel26Buzz) {
  for (const auto& [apiLevel, buzzes] : {std::pair{25, false}, {26, true}}) {
    Restart(Format("device: {{apiLevel: {0}}}", apiLevel));
    // Needed in each pass: without a configuration nothing buzzes, and level 25 would pass for the
    // wrong reason.
    Boot();
    Vibration::Vibrate(VibrationTypes::ImpactLight);
    EXPECT_EQ(Buzzes().size(), buzzes ? 1u : 0u) << apiLevel;
  }
}

}  // namespace
}  // namespace quorbit
