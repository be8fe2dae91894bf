#pragma once

#include "engine/render/image.h"
#include "engine/video/video_player.h"
#include "sdk/engagement/promotion/cross_promo.h"

namespace quorbit::OrteliaGames::VantrelModule::Views {

// Shows one of a promo's images.
class CrossPromoImageView : public Component {
 public:
  static void Describe(Type<CrossPromoImageView>& type);

  // False when the promo has no image at all.
  bool LoadImage(const CrossPromo& promo, Resolution resolution);
  void Unload();

 private:
  Handle<Image> image;
};

// Plays a promo's video in a loop. The player must be on an object that stays active while the image is hidden.
class CrossPromoVideoView : public Component {
 public:
  static void Describe(Type<CrossPromoVideoView>& type);

  // False when the video has to be downloaded first.
  bool LoadVideo(const CrossPromo& promo);
  void Stop();

  Event<> VideoReady;
  Event<std::string> VideoError;

 protected:
  void OnCreate() override;

 private:
  void OnPrepared();
  void OnError(std::string message) { VideoError.Raise(std::move(message)); }
  void ShowFrame() { image->texture = videoPlayer->Frame(); }

  Handle<Image> image;
  Handle<VideoPlayer> videoPlayer;
};

}  // namespace quorbit::OrteliaGames::VantrelModule::Views
