/*
 * Checks that a counter's text follows the owned amount of one inventory item while the counter is
 * active. The inventory has to be started before a quantity is set.
 */
#include "game/startup/controls/vuzed_point_ui_controls.h"

#include "sdk/services/inventory/duskel.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

class VuzedPointUIControlsTest : public SdkTest {};

TEST_F(VuzedPointUIControlsTest, ShowsTheBrainPointBalanceWhileEnabled) {
  Relaunch();
  ASSERT_TRUE(Start(Duskel::Instance()));
  Duskel::SetOwnedQuantity(DuskelItemIds::Brainpoint, 40);
  SceneObject& counter = Spawn("{text: '', VuzedPointUIControls: }");
  const Text& text = counter.Get<Text>();
  EXPECT_EQ(text.text, "40");

  Duskel::AddItem(DuskelItemIds::Brainpoint, 25);
  EXPECT_EQ(text.text, "65");
  Duskel::RemoveItem(DuskelItemIds::Brainpoint, 5);
  EXPECT_EQ(text.text, "60");

  // The balance goes on to 61 while the counter is inactive, but the text stays at 60 because it
  // no longer follows changes.
  counter.SetActive(false);
  Duskel::AddItem(DuskelItemIds::Brainpoint, 1);
  EXPECT_EQ(text.text, "60");
}

}  // namespace
}  // namespace quorbit
