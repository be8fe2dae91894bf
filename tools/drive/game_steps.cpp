#include "tools/drive/game_steps.h"

#include "engine/core/error.h"
#include "engine/scene/documents.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"

namespace quorbit::commands {
namespace {

constexpr double kBootPatience = 60;
constexpr double kAskPatience = 5;

}  // namespace

void StartAsPlayer(DrivenGame& game) {
  game.Start();
  // A first launch asks for consent once.
  if (game.driver.WaitUntil([] { return The<World>().FindByName("Ok") != nullptr; }, kAskPatience))
    game.driver.RunScript("until Ok\ntap Ok", "consent");
  const auto booted = [] {
    return Init::IsCreated() && Init::Instance()->initializationDone && GameManager::IsCreated();
  };
  if (!game.driver.WaitUntil(booted, kBootPatience)) throw Error("the game did not get past its boot");
  // The game asks for notifications once it has started.
  if (game.driver.WaitUntil([] { return The<World>().FindByName("Allow") != nullptr; }, kAskPatience)) {
    game.driver.RunScript("until Allow\ntap Allow", "notifications");
  }
}

std::string LevelSteps(int question, std::string_view which) {
  const Node* level = The<Documents>().Find("levels/" + std::to_string(question));
  if (!level) throw Error("there is no content/levels/{0}.yaml", question);
  std::string steps;
  if (const Node* list = level->Find(which)) {
    for (const Node& step : list->AsList()) steps += step.AsScalar() + "\n";
  }
  return steps;
}

bool Solved() {
  if (!GameManager::IsCreated()) return false;
  const GameState state = GameManager::Instance()->State();
  return state == GameState::Success || state == GameState::LevelUp;
}

void PlayOutTheWin(DrivenGame& game, const std::string& name) {
  const auto movedOn = [] { return GameManager::Instance()->State() != GameState::Success; };
  const auto advert = [] { return The<World>().FindByName("CloseAd") != nullptr; };
  game.driver.WaitUntil([&] { return movedOn() || advert(); }, kWinPatience);
  if (!movedOn() && advert()) game.driver.RunScript("until CloseAd\ntap CloseAd", name + " ad");
  game.driver.WaitUntil(movedOn, kWinPatience);
}

}  // namespace quorbit::commands
