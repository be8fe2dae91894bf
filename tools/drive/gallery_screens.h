#pragma once

#include <functional>
#include <span>

#include "tools/drive/driven_game.h"

namespace quorbit::commands {

// One screen or popup of the gallery: its name, which names its shot, and the gestures (or, for what no gesture
// reaches yet, the calls) that bring it up in a game that has just started as a new player.
struct GalleryScreen {
  const char* name;
  std::function<void(DrivenGame&)> bringUp;
};

// Every screen and popup that the game has. A new one is a row of gallery_screens.cpp.
std::span<const GalleryScreen> GalleryScreens();

}  // namespace quorbit::commands
