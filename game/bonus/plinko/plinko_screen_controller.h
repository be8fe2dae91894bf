#pragma once

#include "engine/ui/button.h"
#include "game/bonus/gamble/gamble_screen_controller.h"
#include "game/bonus/plinko/plinko_canvas.h"

namespace quorbit {

// The plinko screen: one ball, dropped for one rewarded video, pays the hints of the slot it lands in; the screen
// then closes by itself. Closing takes the board away with it.
class PlinkoScreenController : public GambleScreenController<PlinkoCanvasController> {
 public:
  static constexpr std::string_view kRewardedFrom = "Gacha_Plinko";

  static void Describe(Type<PlinkoScreenController>& type);

  void OnPlayButtonClicked();
  void PlayGacha();
  void Close() override;

  Handle<Button> _playButton;

 protected:
  void Initialize() override;
  void OnPrizeGained(int amount) override;
  void OnBackButtonClicked(const std::string& ui) override;

 private:
  bool dropped = false;
};

}  // namespace quorbit
