/*
 * Names the inventory's item ids as compile-time constants, so that game code can pass them to
 * Duskel and ItemDatabase without spelling the strings out.
 */
#pragma once

#include <string_view>

namespace quorbit::OrteliaGames::DuskelModule {

// The ids of the catalogue in content/config/DuskelConfig.yaml.
struct DuskelItemIds {
  // Each value has to match a catalogue id exactly. A wrong one raises no error:
  // ItemDatabase::Find returns an empty handle, AddItem then does nothing, and GetOwnedQuantity
  // answers 0. The strings are also what the stored inventory holds, so after a rename the
  // quantities saved under the old id are skipped at loading.
  static constexpr std::string_view Brainpoint = "it-brainpoint";
  static constexpr std::string_view Hint = "it-hint";
  static constexpr std::string_view Skip = "it-skip";
  static constexpr std::string_view Key = "it-key";
  static constexpr std::string_view Ticket = "it-ticket";
  static constexpr std::string_view Spin = "it-spin";
  static constexpr std::string_view Giftbox = "it-giftbox";
  // A full id in its own right and not a group: lookups take the whole string, so owning this item
  // does not count as owning an id that merely begins with it.
  static constexpr std::string_view Cosmetic = "it-cosmetic";
  // The ending follows the constant's name in lower case with hyphens between the words; 3D stays
  // one word, giving 3d.
  static constexpr std::string_view CosmeticEyesGlass3D = "it-cosmetic-eyes-glass-3d";
  static constexpr std::string_view CosmeticEyesGlassMonocle = "it-cosmetic-eyes-glass-monocle";
  static constexpr std::string_view CosmeticEyesGlassOldschool = "it-cosmetic-eyes-glass-oldschool";
  static constexpr std::string_view CosmeticEyesGlassOldstyle = "it-cosmetic-eyes-glass-oldstyle";
  static constexpr std::string_view CosmeticEyesGlassParty = "it-cosmetic-eyes-glass-party";
  static constexpr std::string_view CosmeticEyesGlassPink = "it-cosmetic-eyes-glass-pink";
  static constexpr std::string_view CosmeticEyesGlassPirate = "it-cosmetic-eyes-glass-pirate";
  static constexpr std::string_view CosmeticEyesGlassSunglasses = "it-cosmetic-eyes-glass-sunglasses";
  static constexpr std::string_view CosmeticHairHatCap = "it-cosmetic-hair-hat-cap";
  static constexpr std::string_view CosmeticHairHatCowboy = "it-cosmetic-hair-hat-cowboy";
  static constexpr std::string_view CosmeticHairHatCrown = "it-cosmetic-hair-hat-crown";
  static constexpr std::string_view CosmeticHairHatDevil = "it-cosmetic-hair-hat-devil";
  static constexpr std::string_view CosmeticHairHatGreek = "it-cosmetic-hair-hat-greek";
  static constexpr std::string_view CosmeticHairHatMohawk = "it-cosmetic-hair-hat-mohawk";
  static constexpr std::string_view CosmeticHairHatOrange = "it-cosmetic-hair-hat-orange";
  static constexpr std::string_view CosmeticHairHatParty = "it-cosmetic-hair-hat-party";
  static constexpr std::string_view CosmeticHairHatPirate = "it-cosmetic-hair-hat-pirate";
  static constexpr std::string_view CosmeticHairHatRabbit = "it-cosmetic-hair-hat-rabbit";
  static constexpr std::string_view CosmeticHairHatScarf = "it-cosmetic-hair-hat-scarf";
  static constexpr std::string_view CosmeticHairHatSleeper = "it-cosmetic-hair-hat-sleeper";
  static constexpr std::string_view CosmeticHairHatStraw = "it-cosmetic-hair-hat-straw";
  static constexpr std::string_view CosmeticHairHatViking = "it-cosmetic-hair-hat-viking";
  static constexpr std::string_view CosmeticHairHatWinter = "it-cosmetic-hair-hat-winter";
  // Mouth ids have no middle part like glass or hat, so BigMoustache becomes big-moustache
  // straight after mouth.
  static constexpr std::string_view CosmeticMouthBigMoustache = "it-cosmetic-mouth-big-moustache";
  static constexpr std::string_view CosmeticMouthBlueMoustache = "it-cosmetic-mouth-blue-moustache";
  static constexpr std::string_view CosmeticMouthBrownMoustache = "it-cosmetic-mouth-brown-moustache";
  static constexpr std::string_view CosmeticMouthClown = "it-cosmetic-mouth-clown";
  static constexpr std::string_view CosmeticMouthCovidMask = "it-cosmetic-mouth-covid-mask";
  static constexpr std::string_view CosmeticMouthGasMask = "it-cosmetic-mouth-gas-mask";
};

}  // namespace quorbit::OrteliaGames::DuskelModule
