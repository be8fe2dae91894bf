#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// The consent module's own popup, as whoever opens it sees it.
class ConsentPromptViewBase : public Component {
 public:
  // Called once, right after the popup has been made.
  virtual void Initialize() = 0;

  // It is for the opener to destroy the popup.
  std::function<void()> OnPromptDismissed;

 protected:
  void NotifyPromptDismissed() const {
    if (OnPromptDismissed) OnPromptDismissed();
  }
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
