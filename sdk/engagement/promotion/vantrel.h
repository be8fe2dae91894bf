#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "sdk/engagement/promotion/promo_cache.h"
#include "sdk/framework/modules/module.h"

namespace quorbit::OrteliaGames::VantrelModule {

class Vantrel;

class VantrelConfig : public ModuleConfig {
 public:
  static void Describe(Type<VantrelConfig>& type);

  bool InternetRequired() const override { return true; }

  bool UseLocalVideoWhileDownloading = true;
  VantrelModule::CrossPromoData CrossPromoData;
};

class VantrelDebugger : public ModuleDebugger<VantrelDebugger, Vantrel, VantrelConfig> {
 protected:
  void InitializeOptionalParameters() override;
};

struct PromoImage {
  std::shared_ptr<const Texture> texture;  // Null when not even the fallback can be had.
  bool isLocalImage = false;               // It is the packaged fallback.
};

// Promotes our other games. Its start caches every image of the catalogue; a start that times out still succeeds
// once the downloads have ended.
class Vantrel : public Module<Vantrel, VantrelConfig, VantrelDebugger> {
 public:
  static void Inject();

  static bool CanShowCrossPromo();
  // Null without a configuration.
  static const VantrelModule::CrossPromoData* CrossPromoData();

  // A key that is blank or unknown gives a random promo. All are empty when the catalogue is.
  static std::optional<CrossPromo> GetPinnedPromo();
  static std::optional<CrossPromo> GetRandomPromo();
  static std::optional<CrossPromo> GetMappedPromo(const std::string& map);

  // Any trouble with a cached image gives the fallback.
  static PromoImage LoadRandomImage(const CrossPromo& promo, Resolution resolution);
  static PromoImage LoadImage(const CrossPromo& promo, Resolution resolution, int index);
  static PromoImage LoadLocalImage(const CrossPromo& promo);

  static bool IsVideoAvailable(const CrossPromo& promo);
  static std::optional<std::filesystem::path> GetVideoPath(const CrossPromo& promo);
  static std::optional<std::filesystem::path> GetLocalVideoPath(const CrossPromo& promo);
  // Empty when there is nothing to wait for. IsVideoAvailable tells afterwards whether it worked.
  static std::optional<Future<>> DownloadVideo(const CrossPromo& promo);

  // Both follow HTTP and HTTPS links only.
  static void SendImpression(const CrossPromo& promo);
  static void Click(const CrossPromo& promo);

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  Task Start(ResultCallback setResult);

  PromoCache cache{Logger()};
};

}  // namespace quorbit::OrteliaGames::VantrelModule
