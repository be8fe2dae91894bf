#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// After which level the level-complete panel shows a card for our other games: the level index of the level just
// completed, the game of the series (1 or 2), and 1 for the big card or 0 for the small one.
struct CrossPromoLevels {
  static void Describe(Type<CrossPromoLevels>& type);
  bool operator==(const CrossPromoLevels&) const = default;

  int level = 0;
  int gameNumb = 0;
  int isBig = 0;
};

struct CrossPromoLevelsHash {
  std::size_t operator()(const CrossPromoLevels& entry) const;
};

// The list as the remote settings send it: {"crosPromoLevels": [{"level": 5, "gameNumb": 1, "isBig": 1}]}.
struct CrossPromoLevelsCollection {
  static void Describe(Type<CrossPromoLevelsCollection>& type);

  std::vector<CrossPromoLevels> crosPromoLevels;
};

class CrossPromoLevelConfig : public Asset {
 public:
  static void Describe(Type<CrossPromoLevelConfig>& type);

  // The list as text, for pasting into the remote settings.
  std::string ToJson() const;

  bool CrossPromoComplimentActive = true;
  std::string CrossPromoComplimentLevels;  // The list as JSON, when the remote settings send one.
  std::vector<CrossPromoLevels> crossPromoLevels;
};

// The levels after which the level-complete panel shows a card. Its start fails when the cards are switched off in
// the packaged settings; the list is read again once the remote values have come.
class CrossPromoLevelManager : public OrteliaGames::Toolery::AsyncSingleton<CrossPromoLevelManager> {
 public:
  // The load hook.
  static void Inject();

  // Takes the remote list when there is one. Throws for JSON that does not parse, and then keeps the list it had.
  std::vector<CrossPromoLevels> UpdateLatestConfig();

  // Switched on and holding the configuration.
  bool Active() const { return config && config->CrossPromoComplimentActive; }

  Handle<CrossPromoLevelConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;
};

}  // namespace quorbit
