#include "game/screens/panel/win_panel_state.h"

#include <cmath>

#include "game/startup/app_constants.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

// The configuration's own defaults, for a game that has none loaded.
constexpr double kDefaultWheelMode = 3;
constexpr double kDefaultGiftBoxMode = 10;

// fmod by 0 is not a number, which equals nothing: a mode of 0 never matches.
bool Divides(double divisor, int levelNumber) { return std::fmod(static_cast<double>(levelNumber), divisor) == 0; }

}  // namespace

WinPanelState WinPanelModeFor(int levelNumber, double wheelMode, double giftBoxMode) {
  if (levelNumber == AppConstants::GameDataLastLevel - 1) return WinPanelState::NORMAL;
  if (Divides(giftBoxMode, levelNumber)) return WinPanelState::GIFTBOX;
  if (Divides(wheelMode, levelNumber)) return WinPanelState::WITHWHEELS;
  return WinPanelState::NORMAL;
}

WinPanelState WinPanelStateControl::UpdateState(int levelNumber) {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  state = config ? WinPanelModeFor(levelNumber, config->WinPanelWheelMode, config->WinPanelGiftBoxMode)
                 : WinPanelModeFor(levelNumber, kDefaultWheelMode, kDefaultGiftBoxMode);
  return state;
}

}  // namespace quorbit
