/*
 * Subscribes to the SDK's back key and decides by the depth of the screen history where a press
 * goes. With a screen above the root, the press is raised again as BackButtonClicked; on the root
 * alone it may open the leave confirmation. On-screen back buttons raise the same event directly.
 */
#include "game/screens/navigation/ui_manager.h"

#include "game/screens/home/scroll_controller.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/popups/leaving_game_confirmation.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/popups/basalto.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::GlobalEventsManager;

constexpr int kRootAndOneScreen = 2;

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
  type.Handler("SimulateBackButtonClick", Overload<>(&UIManager::SimulateBackButtonClick))
      .Handler("SimulateBackButtonClick", Overload<const std::string&>(&UIManager::SimulateBackButtonClick));
}

// With a limit of 2 a second screen replaces the first: pushing A and then B onto the map leaves
// the map and B.
UIManager::UIManager() : History(std::string(UINames::Map), kHistoryLimit) {}

const std::string& UIManager::ActiveUI() { return GlobalEventsManager::ActiveUI(); }

void UIManager::OnCreate() {
  SceneSingleton::OnCreate();
  if (IsTheInstance()) Initialize();
}

void UIManager::Initialize() {
  // The flag is set by the test itself, so a repeated call cannot subscribe the back key twice.
  if (std::exchange(_isInitialized, true)) return;
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Subscribe(this, &UIManager::OnBackButtonClicked);
  GlobalEventsManager::SetActiveUI(History.PeekUI());
}

void UIManager::OnBackButtonClicked(const std::string& uiName) {
  // The count decides, not the name: a popup's name can arrive while only the root is left.
  if (History.HistoryCount() < kRootAndOneScreen) return OnExitCalledOnFirstElement(uiName);
  BackButtonClicked().Raise(uiName);
}

void UIManager::OnExitCalledOnFirstElement(const std::string& uiName) {
  if (uiName != UINames::Map || ScrollController::Instance()->PageIndex() != FixedScrollRect::kHomePage) return;
  if (const auto confirmation = OrteliaGames::BasaltoCore::Mount<LeavingGameConfirmationController>(
          OrteliaGames::BasaltoCore::Basalto::Instance()->UiRoot())) {
    confirmation->Open();
  }
}

void UIManager::SimulateBackButtonClick() {
  // A copy: the screen that closes changes the active name before the others have heard it.
  SimulateBackButtonClick(std::string(ActiveUI()));
}

void UIManager::SimulateBackButtonClick(const std::string& uiName) { BackButtonClicked().Raise(uiName); }

}  // namespace quorbit
