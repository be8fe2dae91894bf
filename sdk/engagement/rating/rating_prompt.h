#pragma once

#include <functional>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::WexleyModule {

enum class UserResponse { WillRate, WontRate, DontAskMeAgain };

// The game's own question, before the store's. An answer starts the animation "close", at whose end the template
// calls OnClosed, and only that delivers it.
class RatingPromptBase : public Component {
 public:
  using Callback = std::function<void(UserResponse)>;

  static void Describe(Type<RatingPromptBase>& type);
  void CheckContent() const override;

  virtual void AskForRating(Callback onAnswer) { callback = std::move(onAnswer); }
  void OnClosed();

 protected:
  virtual void OnWantToRate() { Answer(UserResponse::WillRate); }
  virtual void OnDontWantToRate() { Answer(UserResponse::WontRate); }
  virtual void OnDontAskMeAgain() { Answer(UserResponse::DontAskMeAgain); }

 private:
  // The first answer counts: a second tap while it closes changes nothing.
  void Answer(UserResponse chosen);

  Handle<Animator> animator;
  Callback callback;
  std::optional<UserResponse> response;
};

class SimpleRatingPrompt : public RatingPromptBase {
 public:
  static void Describe(Type<SimpleRatingPrompt>& type);
  void CheckContent() const override;

  void AskForRating(Callback onAnswer) override;

 protected:
  Handle<Button> rateButton;

 private:
  Handle<Button> askLaterButton;
  Handle<Button> dontAskMeAgainButton;
};

class StarredRatingPrompt;

class StarRatingButton : public Component {
 public:
  static void Describe(Type<StarRatingButton>& type);

  void Toggle(bool lit) { fill->SetActive(lit); }

 protected:
  void OnEnable() override { button->onTap.Subscribe(this, &StarRatingButton::OnClick); }
  void OnDisable() override { button->onTap.Unsubscribe(this, &StarRatingButton::OnClick); }

 private:
  void OnClick();

  Handle<StarredRatingPrompt> prompt;
  Handle<Button> button;
  Handle<SceneObject> fill;
};

// Asks for stars first. Too few never reach the store, and count as a wish not to be asked again.
class StarredRatingPrompt : public SimpleRatingPrompt {
 public:
  static void Describe(Type<StarredRatingPrompt>& type);
  void CheckContent() const override;

  void AskForRating(Callback onAnswer) override;
  void Toggle(StarRatingButton& star);

 protected:
  void OnWantToRate() override;

 private:
  void Light(int count);

  std::vector<Handle<StarRatingButton>> starButtons;
  bool allowReview = false;
};

}  // namespace quorbit::OrteliaGames::WexleyModule
