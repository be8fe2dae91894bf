/*
 * Gives the promo records their serialized field names, and picks the list of image links that
 * belongs to a resolution.
 */
#include "sdk/engagement/promotion/cross_promo.h"

namespace quorbit::OrteliaGames::VantrelModule {

// Data is matched by these strings, so they have to stay as they are even when a member is
// renamed.
void CrossPromo::Describe(Type<CrossPromo>& type) {
  type.Field("title", &CrossPromo::title)
      .Field("clickUrl", &CrossPromo::clickUrl)
      .Field("impressionUrl", &CrossPromo::impressionUrl)
      .Field("localImagePath", &CrossPromo::localImagePath)
      .Field("hrImages", &CrossPromo::hrImages)
      .Field("mrImages", &CrossPromo::mrImages)
      .Field("lrImages", &CrossPromo::lrImages)
      .Field("videoUrl", &CrossPromo::videoUrl)
      .Field("remoteVideoExtension", &CrossPromo::remoteVideoExtension)
      .Field("localVideoPath", &CrossPromo::localVideoPath)
      .Field("iosAppID", &CrossPromo::iosAppID)
      .Field("iosDeeplinkUrl", &CrossPromo::iosDeeplinkUrl);
}

// Any value other than low or medium ends at the high list. The reference points into this promo
// and lasts no longer than it does; the list may be empty.
const std::vector<std::string>& CrossPromo::Images(Resolution resolution) const {
  if (resolution == Resolution::LowResolution) return lrImages;
  return resolution == Resolution::MediumResolution ? mrImages : hrImages;
}

void CrossPromoData::Describe(Type<CrossPromoData>& type) {
  type.Field("PinnedPromoId", &CrossPromoData::PinnedPromoId).Field("Promos", &CrossPromoData::Promos);
}

}  // namespace quorbit::OrteliaGames::VantrelModule
