#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"

namespace quorbit {

// The choice after a wrong trivia answer: watch a video (or spend a ticket) to answer the same question again, or go
// on with the wrong answer kept. Its buttons answer only while its object is shown.
class ReplayAdsButtonBehaviour : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kRewardedTag = "SpecialLevelTriviaRW";

  static void Describe(Type<ReplayAdsButtonBehaviour>& type);

  void Initialize(std::string source, Action onRwSuccess, Action onContinue);
  // Shows or hides the choice.
  void SetIsEnabled(bool enabled);

  // The continue button: the video, or a ticket in its place.
  void WatchAds();
  // The go-on button.
  void OnStartOverDelegate();

  const std::string& Source() const { return _source; }

  Handle<Button> _wantContinueButton;
  Handle<Button> _startOverButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRewardedSuccess();

  std::string _source;
  Action OnWantContinueClickRwSuccess;
  Action OnStartOverClick;
};

}  // namespace quorbit
