#pragma once

namespace quorbit {

// What the level-complete panel offers after a level: a plain claim, a claim multiplied by the wheel, or no panel at
// all because the gift-box screen takes its place. Stored and compared by value.
enum class WinPanelState { NORMAL = 0, WITHWHEELS = 1, GIFTBOX = 2 };

// The mode of one level's panel. Every few levels the gift box comes, and every few others the wheel; the level just
// below the last always gets the plain panel. A divisor of 0 or less switches its mode off.
WinPanelState WinPanelModeFor(int levelNumber, double wheelMode, double giftBoxMode);

// Holds the panel's mode and chooses it from the game's configuration. Each panel and each level-up makes its own.
class WinPanelStateControl {
 public:
  // Chooses the mode for the level just completed, keeps it and returns it.
  WinPanelState UpdateState(int levelNumber);

  WinPanelState State() const { return state; }
  void SetState(WinPanelState value) { state = value; }

 private:
  WinPanelState state = WinPanelState::NORMAL;
};

}  // namespace quorbit
