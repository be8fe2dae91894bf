/*
 * Drives a promo card from Vantrel's state to a visible promo. Enabling the card, or Load on a
 * manual one, subscribes to that state; once it is initialized with promos to show, one is chosen
 * and handed to the image or video view. The content stays hidden until the picture has loaded or
 * the video reports ready. Clear undoes this, and runs on disabling and before a manual reload.
 */
#include "sdk/engagement/promotion/cross_promo_card.h"

#include "engine/core/text_utilities.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/promotion/vantrel.h"

namespace quorbit::OrteliaGames::VantrelModule::Views {

void CrossPromoCard::Describe(Type<CrossPromoCard>& type) {
  type.Field("content", &CrossPromoCard::content)
      .Field("image", &CrossPromoCard::image)
      .Field("video", &CrossPromoCard::video)
      .Field("titleText", &CrossPromoCard::titleText)
      .Field("button", &CrossPromoCard::button)
      .Field("resolution", &CrossPromoCard::Resolution)
      .Field("loadManually", &CrossPromoCard::loadManually)
      .Field("showPinnedPromo", &CrossPromoCard::ShowPinnedPromo)
      .Field("playVideo", &CrossPromoCard::PlayVideo)
      .Field("promoMap", &CrossPromoCard::PromoMap)
      .Handler("Load", &CrossPromoCard::Load);
}

void CrossPromoCard::OnCreate() {
  video->VideoReady.Subscribe(this, &CrossPromoCard::Reveal);
  video->VideoError.Subscribe(this, &CrossPromoCard::OnVideoError);
  button->onTap.Subscribe(this, &CrossPromoCard::OnTap);
}

void CrossPromoCard::OnEnable() {
  if (crossPromo) return;
  content->SetActive(false);
  if (!loadManually) Listen();
}

void CrossPromoCard::Load() {
  if (!loadManually) return;
  // Clearing first drops the earlier subscription, so repeated calls do not pile up listeners.
  Clear();
  Listen();
}

void CrossPromoCard::Listen() { Vantrel::Instance().State().Subscribe(this, &CrossPromoCard::OnStateChanged); }

void CrossPromoCard::Clear() {
  // showVideo still tells which view the last promo used, so this has to come before it is reset
  // below.
  if (showVideo && video) video->Stop();
  if (!showVideo && image) image->Unload();
  crossPromo.reset();
  showVideo = false;
  download.Stop();
  Vantrel::Instance().State().UnsubscribeAll(this);
}

void CrossPromoCard::OnStateChanged(bool, const InitializationResult& state) {
  if (state == InitializationResult::Initialized && Vantrel::CanShowCrossPromo()) return LoadPromo();
  content->SetActive(false);
}

std::optional<CrossPromo> CrossPromoCard::ChoosePromo() const {
  if (ShowPinnedPromo) return Vantrel::GetPinnedPromo();
  return IsBlank(PromoMap) ? Vantrel::GetRandomPromo() : Vantrel::GetMappedPromo(PromoMap);
}

void CrossPromoCard::LoadPromo() {
  crossPromo = ChoosePromo();
  if (!crossPromo) return;
  sentImpression = false;
  showVideo = PlayVideo;
  titleText->SetText(crossPromo->title);
  if (!showVideo) {
    if (image->LoadImage(*crossPromo, Resolution)) Reveal();
  } else if (!video->LoadVideo(*crossPromo)) {
    download.Stop();
    download = StartTask(DownloadAndPlay(*crossPromo));
  }
}

// The promo is taken by value, because the card may clear or replace its own while the task is
// suspended.
Task CrossPromoCard::DownloadAndPlay(CrossPromo promo) {
  const auto running = Vantrel::DownloadVideo(promo);
  // No future means that the video is indexed already or that the download was refused; either way
  // one more load is tried after a short wait.
  if (running) {
    co_await running->Done();
  } else {
    co_await NextFrame();
  }
  co_await NextFrame();
  video->LoadVideo(promo);
}

void CrossPromoCard::Reveal() {
  if (!crossPromo) return;
  // The exchange yields false the first time alone, so a promo that becomes ready twice sends one
  // impression.
  if (!std::exchange(sentImpression, true)) Vantrel::SendImpression(*crossPromo);
  content->SetActive(true);
}

void CrossPromoCard::OnVideoError(std::string message) { LogManager::GetLogger(Owner().name).Error(message); }

void CrossPromoCard::OnTap() {
  if (crossPromo) Vantrel::Click(*crossPromo);
}

}  // namespace quorbit::OrteliaGames::VantrelModule::Views
