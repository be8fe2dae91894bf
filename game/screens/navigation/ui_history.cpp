#include "game/screens/navigation/ui_history.h"

#include "sdk/framework/managers/global_events_manager.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::GlobalEventsManager;

constexpr int kSmallestLimit = 1;
constexpr int kRootAndOneScreen = 2;

}  // namespace

UIHistory::UIHistory(std::string initialValue, int historyLimit)
    : _uiHistory{std::move(initialValue)},
      _historyLimit(historyLimit < kRootAndOneScreen ? kSmallestLimit : historyLimit) {}

void UIHistory::PushUI(std::string ui) {
  if (PeekUI() == ui) return;
  if (ui == Root()) {
    // A second entry of the root would make the map a screen above itself: the back key would be handed to the
    // screens, none of which is the map, instead of asking whether to leave the game.
    _uiHistory.resize(1);
  } else {
    if (HistoryCount() >= _historyLimit && HistoryCount() >= kRootAndOneScreen) {
      _uiHistory.erase(_uiHistory.begin() + 1);
    }
    _uiHistory.push_back(ui);
  }
  Changed(std::move(ui));
}

std::string UIHistory::PopUI() {
  if (HistoryCount() < kRootAndOneScreen) {
    ExitCalledOnFirstElement.Raise(Root());
    return Root();
  }
  std::string removed = std::move(_uiHistory.back());
  _uiHistory.pop_back();
  Changed(PeekUI());
  return removed;
}

bool UIHistory::TryPopUI(std::string ui) {
  if (HistoryCount() < kRootAndOneScreen) {
    ExitCalledOnFirstElement.Raise(Root());
    return false;
  }
  if (PeekUI() != ui) return false;
  _uiHistory.pop_back();
  Changed(PeekUI());
  return PeekUI() != ui;
}

void UIHistory::PopUntil(std::string uiToRemain) {
  bool removed = false;
  while (HistoryCount() > 1 && PeekUI() != uiToRemain) {
    _uiHistory.pop_back();
    removed = true;
  }
  if (removed) HistoryChanged.Raise();
  GlobalEventsManager::SetActiveUI(PeekUI());
}

void UIHistory::Changed(std::string top) {
  HistoryChanged.Raise();
  GlobalEventsManager::SetActiveUI(std::move(top));
}

}  // namespace quorbit
