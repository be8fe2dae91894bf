#include "game/screens/navigation/ui_manager.h"

#include "game/screens/navigation/ui_names.h"
#include "sdk/framework/managers/global_events_manager.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::GlobalEventsManager;

constexpr int kRootAndOneScreen = 2;

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
  type.Handler("SimulateBackButtonClick", Overload<>(&UIManager::SimulateBackButtonClick))
      .Handler("SimulateBackButtonClick", Overload<const std::string&>(&UIManager::SimulateBackButtonClick));
}

UIManager::UIManager() : History(std::string(UINames::Map), kHistoryLimit) {}

const std::string& UIManager::ActiveUI() { return GlobalEventsManager::ActiveUI(); }

void UIManager::OnCreate() {
  SceneSingleton::OnCreate();
  if (IsTheInstance()) Initialize();
}

void UIManager::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Subscribe(this, &UIManager::OnBackButtonClicked);
  GlobalEventsManager::SetActiveUI(History.PeekUI());
}

void UIManager::OnBackButtonClicked(const std::string& uiName) {
  // On the root the key belongs to the leave-game confirmation, which does not take it yet.
  if (History.HistoryCount() < kRootAndOneScreen) return;
  BackButtonClicked().Raise(uiName);
}

void UIManager::SimulateBackButtonClick() {
  // A copy: the screen that closes changes the active name before the others have heard it.
  SimulateBackButtonClick(std::string(ActiveUI()));
}

void UIManager::SimulateBackButtonClick(const std::string& uiName) { BackButtonClicked().Raise(uiName); }

}  // namespace quorbit
