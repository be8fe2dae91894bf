#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace quorbit {

// The names of the game's screens, as the screen history holds them and the back key carries them, and the pages of
// the home pager with their places. A screen compares a name it is given with its own constant here.
struct UINames {
  // The home pager's pages, left to right.
  static constexpr std::string_view SpecialLevels = "SpecialLevels";
  static constexpr std::string_view Cosmetics = "Cosmetics";
  static constexpr std::string_view Map = "Map";
  static constexpr std::string_view Shop = "Shop";
  static constexpr std::string_view SettingsInMenu = "SettingsInMenu";

  static constexpr std::string_view GameplayUI = "Gameplay";
  static constexpr std::string_view BonusLevelUI = "BonusLevel";
  static constexpr std::string_view SuccessUI = "Success";
  static constexpr std::string_view SettingsInGame = "SettingsInGame";
  static constexpr std::string_view SettingsLanguagePanel = "Settings_Language";
  static constexpr std::string_view LeaveGameUI = "LeaveGame";
  static constexpr std::string_view DailyRewardUI = "DailyReward";
  static constexpr std::string_view LuckyWheelUI = "LuckyWheel";
  // No screen uses it yet.
  static constexpr std::string_view DailyQuestUI = "DailyQuest";
  static constexpr std::string_view SkyRaceUI = "SkyRace";
  static constexpr std::string_view LevelPopup = "LevelPopup";
  static constexpr std::string_view GambleUI = "Gamble";
  static constexpr std::string_view HintPanel = "HintPanel";

  static constexpr int PageCount = 5;

  // A page's index is its place here.
  static constexpr std::array<std::string_view, PageCount> PageNameDictionary{SpecialLevels, Cosmetics, Map, Shop,
                                                                              SettingsInMenu};

  static constexpr std::array<std::pair<std::string_view, int>, PageCount> PageIndexDictionary{
      {{SpecialLevels, 0}, {Cosmetics, 1}, {Map, 2}, {Shop, 3}, {SettingsInMenu, 4}}};

  // The index of a page, or none for a name that is not a page.
  static constexpr std::optional<int> PageIndex(std::string_view name) {
    for (const auto& [page, index] : PageIndexDictionary) {
      if (page == name) return index;
    }
    return std::nullopt;
  }

  // The page at an index, or none outside the pager.
  static constexpr std::optional<std::string_view> PageName(int index) {
    if (index < 0 || index >= PageCount) return std::nullopt;
    return PageNameDictionary[index];
  }
};

}  // namespace quorbit
