#include "platform/local/house_ad.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace quorbit {

void HouseAd::Describe(Type<HouseAd>& type) { type.Handler("Click", &HouseAd::Click); }

void HouseAdView::Describe(Type<HouseAdView>& type) { type.Base<HouseAd>().Field("frame", &HouseAdView::frame); }

void HouseAdView::Place(const Rect& layout, Color background) {
  frame->Owner().position = {layout.min.x, -layout.min.y};
  frame->Owner().size = layout.Size();
  frame->tint = background;
}

void FullScreenHouseAd::Describe(Type<FullScreenHouseAd>& type) {
  type.Base<HouseAd>()
      .Field("seconds", &FullScreenHouseAd::seconds)
      .Field("closableAfter", &FullScreenHouseAd::closableAfter)
      .Field("countdown", &FullScreenHouseAd::countdown)
      .Field("progress", &FullScreenHouseAd::progress)
      .Field("closeButton", &FullScreenHouseAd::closeButton)
      .Field("untilFinished", &FullScreenHouseAd::untilFinished)
      .Field("onceFinished", &FullScreenHouseAd::onceFinished)
      .Handler("Close", &FullScreenHouseAd::Close);
}

void FullScreenHouseAd::Close() {
  if (elapsed < closableAfter || Owner().IsDoomed()) return;
  Owner().Destroy();
  closed.Raise();
}

void FullScreenHouseAd::OnCreate() {
  The<Input>().CaptureBack(*this, [this] { Close(); });
  ShowTime();
}

void FullScreenHouseAd::OnUpdate() {
  if (elapsed >= seconds) return;
  // Time spent away from the game is not time spent watching.
  const float watched = std::min<float>(The<Clock>().RealDeltaTime(), Clock::kLongestFrame);
  elapsed = std::min(elapsed + watched, seconds);
  ShowTime();
  if (elapsed >= seconds) finished.Raise();
}

void FullScreenHouseAd::ShowTime() {
  countdown->SetText(ToText(static_cast<int>(std::ceil(seconds - elapsed))));
  progress->anchor.max.x = elapsed / seconds;
  closeButton->SetActive(elapsed >= closableAfter);
  for (const auto& object : untilFinished) object->SetActive(elapsed < seconds);
  for (const auto& object : onceFinished) object->SetActive(elapsed >= seconds);
}

}  // namespace quorbit
