#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace quorbit {

// The short list of screens that the back key walks back through, oldest first. Its first entry is the root, which
// stays; above it the list keeps at most `historyLimit` entries in all, dropping the oldest screen above the root to
// make room. Every change writes the new top to the SDK's active screen name, which the back key carries.
//
// Pushing the root takes the list back to the root alone: the screens above it are closed once the root shows.
// Main thread only.
class UIHistory {
 public:
  // A limit below 2 is taken as 1, which keeps the root and one screen, as 2 does.
  UIHistory(std::string initialValue, int historyLimit);

  int HistoryCount() const { return static_cast<int>(_uiHistory.size()); }
  const std::string& PeekUI() const { return _uiHistory.back(); }
  const std::vector<std::string>& Entries() const { return _uiHistory; }

  // Pushing the name that is already on top does nothing. The names are copies, so an entry of the list may be given.
  void PushUI(std::string ui);
  // Removes the top and answers it. On the root alone it raises ExitCalledOnFirstElement and answers the root.
  std::string PopUI();
  // Removes the top only when it is `ui`, and answers whether the screen now on top is another one. A screen that
  // closes after another has taken its place so leaves the history alone. On the root alone it raises
  // ExitCalledOnFirstElement and answers false.
  bool TryPopUI(std::string ui);
  // Removes screens from the top down to `uiToRemain`, or down to the root when it is not there.
  void PopUntil(std::string uiToRemain);

  // With the root's name: a pop was asked for while only the root was left.
  Event<const std::string&> ExitCalledOnFirstElement;
  // After every change of the list.
  Event<> HistoryChanged;

 private:
  const std::string& Root() const { return _uiHistory.front(); }
  // Raises HistoryChanged and hands the top to the back key.
  void Changed(std::string top);

  std::vector<std::string> _uiHistory;
  int _historyLimit;
};

}  // namespace quorbit
