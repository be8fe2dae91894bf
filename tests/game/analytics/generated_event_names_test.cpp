#include "game/analytics/generated_event_names.h"

#include "sdk/analytics/kestrune.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::KestruneModule::KestruneUtility;
using Names = KestruneModule::Generated::EventNames;

class GeneratedEventNamesTest : public SdkTest {};

// The list spells what the analytics module builds for a level, from the first level to the last it names.
TEST_F(GeneratedEventNamesTest, TheLevelNamesAreThoseTheModuleBuilds) {
  EXPECT_EQ(Names::Level1Show, KestruneUtility::GetLevelEventName(1, "show"));
  EXPECT_EQ(Names::Level1Complete, KestruneUtility::GetLevelEventName(1, "complete"));
  EXPECT_EQ(Names::Level120Show, KestruneUtility::GetLevelEventName(120, "show"));
  EXPECT_EQ(Names::Level351Complete, KestruneUtility::GetLevelEventName(351, "complete"));
}

}  // namespace
}  // namespace quorbit
