#pragma once

#include <string_view>
#include <vector>

#include "game/features/cosmetics/cosmetic_gift_popup.h"
#include "game/features/cosmetics/random_cosmetic_popup.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit {

// Decides after which levels the two cosmetic popups come: the cosmetic gift and the roulette. Each has a remote
// schedule of a start level, an interval and a count (the roulette's with its payment type first), which becomes a
// list of levels when the game scene starts; each showing takes its level off the list. The end of a level asks
// CheckLevel, and then lets ShowPopUp open what is due.
class CosmeticGiftPopUpManager : public OrteliaGames::Toolery::SingletonBehaviour<CosmeticGiftPopUpManager> {
 public:
  static constexpr std::string_view kGiftOpenEvent = "ev_cosmeticpopup_open";
  static constexpr std::string_view kRandomOpenEvent = "ev_randomcosmeticpopup_open";

  static void Describe(Type<CosmeticGiftPopUpManager>&) {}

  // Reads both settings against the levels that the player has opened, and makes both lists again.
  void ReadSchedules(std::string_view cosmeticGiftPopUp, std::string_view randomCosmeticPopUp, int openedLevel);

  // Whether a popup is due after the level just completed, the one before the profile's current level.
  bool CheckLevel() const;
  // Opens what is due: the gift before the roulette. The roulette needs something not owned to play for; without it
  // the map's level popup comes instead, and the level stays due.
  void ShowPopUp();

  bool cosmeticGiftPopUpEnabled = false;
  std::vector<int> cosmeticGiftPopUpLevels;
  std::vector<int> cosmeticGiftRemoteSettings;
  Handle<CosmeticGiftPopupController> cosmeticGiftController;
  bool randomCosmeticPopUpEnabled = false;
  // The last ShowPopUp opened the roulette.
  bool isPopUpOpened = false;
  std::vector<int> randomCosmeticPopUpLevels;
  std::vector<int> randomCosmeticRemoteSettings;
  Handle<RandomCosmeticPopUpController> randomCosmeticController;
  int randomCosmeticPaymentType = -1;

 protected:
  void OnStart() override;

 private:
  static int CompletedLevel();
  static void SendOpened(std::string_view event);
};

}  // namespace quorbit
