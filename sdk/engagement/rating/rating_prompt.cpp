/*
 * Turns taps on the game's rating prompt into one answer. A tap stores a response and triggers the
 * closing animation; OnClosed then hands that response to the callback given to AskForRating. The
 * starred prompt adds a gate: the stars tapped decide whether the rate button works and which
 * answer it gives.
 */
#include "sdk/engagement/rating/rating_prompt.h"

#include <algorithm>

#include "sdk/engagement/rating/wexley.h"

namespace quorbit::OrteliaGames::WexleyModule {
namespace {

constexpr std::size_t kUsualStarCount = 5;

}  // namespace

void RatingPromptBase::Describe(Type<RatingPromptBase>& type) {
  type.Field("animator", &RatingPromptBase::animator).Handler("OnClosed", &RatingPromptBase::OnClosed);
}

void RatingPromptBase::CheckContent() const {
  if (!animator) throw Error("Animator component is missing.");
}

void RatingPromptBase::Answer(UserResponse chosen) {
  if (response) return;
  response = chosen;
  animator->SetTrigger("close");
}

void RatingPromptBase::OnClosed() {
  // The callback is moved out of the member before it runs. It can therefore destroy this prompt
  // while running, as the one from Wexley::BiasedRequest does, and a second OnClosed finds nothing
  // to call.
  if (callback && response) std::exchange(callback, nullptr)(*response);
}

void SimpleRatingPrompt::Describe(Type<SimpleRatingPrompt>& type) {
  type.Base<RatingPromptBase>()
      .Field("rateButton", &SimpleRatingPrompt::rateButton)
      .Field("askLaterButton", &SimpleRatingPrompt::askLaterButton)
      .Field("dontAskMeAgainButton", &SimpleRatingPrompt::dontAskMeAgainButton);
}

void SimpleRatingPrompt::CheckContent() const {
  RatingPromptBase::CheckContent();
  if (!rateButton) throw Error("rateButton cannot be null.");
  if (!askLaterButton) throw Error("askLaterButton cannot be null.");
  if (!dontAskMeAgainButton) throw Error("dontAskMeAgainButton cannot be null.");
}

void SimpleRatingPrompt::AskForRating(Callback onAnswer) {
  RatingPromptBase::AskForRating(std::move(onAnswer));
  // OnWantToRate is virtual, so a tap on a starred prompt reaches the override that checks the
  // stars first.
  rateButton->onTap.Subscribe(this, &SimpleRatingPrompt::OnWantToRate);
  askLaterButton->onTap.Subscribe(this, &SimpleRatingPrompt::OnDontWantToRate);
  dontAskMeAgainButton->onTap.Subscribe(this, &SimpleRatingPrompt::OnDontAskMeAgain);
}

void StarRatingButton::Describe(Type<StarRatingButton>& type) {
  type.Field("prompt", &StarRatingButton::prompt)
      .Field("button", &StarRatingButton::button)
      .Field("fill", &StarRatingButton::fill);
}

void StarRatingButton::OnClick() { prompt->Toggle(*this); }

void StarredRatingPrompt::Describe(Type<StarredRatingPrompt>& type) {
  type.Base<SimpleRatingPrompt>().Field("starButtons", &StarredRatingPrompt::starButtons);
}

void StarredRatingPrompt::CheckContent() const {
  SimpleRatingPrompt::CheckContent();
  if (starButtons.empty()) throw Error("starButtons cannot be null.");
  // Another count only warns, because Light walks however many buttons are listed.
  if (starButtons.size() != kUsualStarCount)
    LogWarning("starButtons count is 5 by default, is there a missing reference?");
}

void StarredRatingPrompt::AskForRating(Callback onAnswer) {
  SimpleRatingPrompt::AskForRating(std::move(onAnswer));
  // Starts with no star lit and the rate button off, so a star must be tapped before rating.
  Light(0);
}

void StarredRatingPrompt::Toggle(StarRatingButton& star) {
  const auto found = std::ranges::find(starButtons, Handle(&star));
  if (found == starButtons.end()) return LogError("Toggled StarRatingButton is not listed under starButtons.");
  // The position in the list is the star's value: the button at index 2 lights 3 stars.
  Light(static_cast<int>(found - starButtons.begin()) + 1);
}

void StarredRatingPrompt::Light(int count) {
  rateButton->SetInteractable(count > 0);
  // With a minimum of 4, three stars enable the rate button but leave allowReview false, so
  // OnWantToRate answers DontAskMeAgain; four stars answer WillRate.
  allowReview = count > 0 && count >= Wexley::Config()->MinimumStarsRequired;
  for (int i = 0; i < std::ssize(starButtons); ++i) starButtons[i]->Toggle(i < count);
}

void StarredRatingPrompt::OnWantToRate() { allowReview ? SimpleRatingPrompt::OnWantToRate() : OnDontAskMeAgain(); }

}  // namespace quorbit::OrteliaGames::WexleyModule
