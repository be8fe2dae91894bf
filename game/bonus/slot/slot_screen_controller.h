#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/bonus/gamble/gamble_screen_controller.h"
#include "game/bonus/slot/slot_machine_controller.h"

namespace quorbit {

// The slot machine's screen: a spin for each rewarded video, a second, sure spin after a miss, and the prize paid into
// the inventory as the lights flash. A prize that has been decided is paid even when the player leaves before it is
// shown, and never twice.
class SlotScreenController : public GambleScreenController<SlotMachineController> {
 public:
  static constexpr std::string_view kRewardedFrom = "Gacha_Slot";

  static void Describe(Type<SlotScreenController>& type);

  void OnPlayButtonClicked();
  // After the video: spins, and puts the button away until the spin is over.
  void PlayGacha();
  void GambleControllerOnMissed();
  void OnPrizeGained(int amount) override;
  void Close() override;

  Handle<Text> _titleText;
  Handle<Text> _buttonText;
  // The pictures of the prize in the prize popup.
  std::vector<Handle<Image>> _prizeImage;
  Handle<Button> _playButton;
  PictureRef _hintSprite;
  PictureRef _skipSprite;
  PictureRef _vuzedSprite;

 protected:
  void Initialize() override;

 private:
  static constexpr float kButtonTweenSeconds = 0.23f;

  // Pays the prize of the winning stop, once; a stop with no item pays nothing. The picture shown for that stop.
  PictureRef GrantPrize(int amount);
  static void SetText(const Handle<Text>& text, std::string_view key, std::string_view fallback);
  // The play button grows back, or shrinks away and is hidden.
  void ShowPlayButton(bool shown);

  bool prizeGranted = false;
};

}  // namespace quorbit
