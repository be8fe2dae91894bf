/*
 * Puts promo media on screen: the image view takes a texture from Vantrel, and the video view
 * finds a playable file and feeds the player's frames to an image. Player events are wired on
 * creation, so LoadVideo must come after that for its outcome to be reported.
 */
#include "sdk/engagement/promotion/cross_promo_views.h"

#include "sdk/engagement/promotion/vantrel.h"

namespace quorbit::OrteliaGames::VantrelModule::Views {

void CrossPromoImageView::Describe(Type<CrossPromoImageView>& type) {
  type.Field("image", &CrossPromoImageView::image);
}

bool CrossPromoImageView::LoadImage(const CrossPromo& promo, Resolution resolution) {
  const PromoImage loaded = Vantrel::LoadRandomImage(promo, resolution);
  // Replaced on success alone, so a failed load leaves the earlier texture in place.
  if (loaded.texture) image->texture = loaded.texture;
  return loaded.texture != nullptr;
}

void CrossPromoImageView::Unload() {
  if (image) image->texture.reset();
}

void CrossPromoVideoView::Describe(Type<CrossPromoVideoView>& type) {
  type.Field("image", &CrossPromoVideoView::image).Field("videoPlayer", &CrossPromoVideoView::videoPlayer);
}

void CrossPromoVideoView::OnCreate() {
  videoPlayer->onPrepared.Subscribe(this, &CrossPromoVideoView::OnPrepared);
  videoPlayer->onError.Subscribe(this, &CrossPromoVideoView::OnError);
  // Each pass plays into a new texture.
  videoPlayer->onLoopPoint.Subscribe(this, &CrossPromoVideoView::ShowFrame);
}

bool CrossPromoVideoView::LoadVideo(const CrossPromo& promo) {
  std::optional<std::filesystem::path> videoPath;
  if (Vantrel::IsVideoAvailable(promo)) {
    videoPath = Vantrel::GetVideoPath(promo);
  } else if (Vantrel::Config()->UseLocalVideoWhileDownloading && !promo.localVideoPath.empty()) {
    videoPath = Vantrel::GetLocalVideoPath(promo);
  }
  // The path can also be empty because a getter refused, such as for an indexed file that is gone
  // from the disk; the player is then left untouched.
  if (!videoPath) return false;
  videoPlayer->Stop();
  videoPlayer->loop = true;
  videoPlayer->file = *videoPath;
  videoPlayer->Play();
  return true;
}

void CrossPromoVideoView::Stop() {
  if (videoPlayer) videoPlayer->Stop();
}

void CrossPromoVideoView::OnPrepared() {
  // The frame is set before the event, since the card reveals itself on VideoReady.
  ShowFrame();
  VideoReady.Raise();
}

}  // namespace quorbit::OrteliaGames::VantrelModule::Views
