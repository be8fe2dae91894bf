#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "engine/render/pictures.h"

namespace quorbit::OrteliaGames::VantrelModule {

enum class Resolution { LowResolution, MediumResolution, HighResolution };

// One promoted game. It may have come from a server, so none of its links and paths is trusted.
struct CrossPromo {
  static void Describe(Type<CrossPromo>& type);

  const std::vector<std::string>& Images(Resolution resolution) const;

  std::string title;
  std::string clickUrl;
  std::string impressionUrl;
  PictureRef localImagePath;  // Shown when no image of the lists can be.
  std::vector<std::string> hrImages;
  std::vector<std::string> mrImages;
  std::vector<std::string> lrImages;
  std::string videoUrl;
  std::string remoteVideoExtension;  // With its dot.
  std::string localVideoPath;        // Below the asset folder.
  std::int64_t iosAppID = 0;
  std::string iosDeeplinkUrl;
};

// The catalogue of promoted games.
struct CrossPromoData {
  static void Describe(Type<CrossPromoData>& type);

  std::string PinnedPromoId;
  OrderedMap<std::string, CrossPromo> Promos;
};

}  // namespace quorbit::OrteliaGames::VantrelModule
