#pragma once

#include "sdk/ads/applovin/max_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// One banner unit and its view. It never retries by itself.
class UnitBannerAd : public MaxViewAd {
 public:
  // The one banner of that id, trimmed, which all its holders share.
  static UnitBannerAd& New(std::string_view bannerAdUnitId);

  explicit UnitBannerAd(std::string bannerUnitId) : MaxViewAd(std::move(bannerUnitId)) {}

  const std::string& BannerUnitId() const { return *ownId; }
  std::string UnitId() const override { return BannerUnitId(); }

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
  // Also stops listening to MAX, for good.
  void Dispose();

 private:
  void OnBannerAdLoaded(const MaxAdInfo& info);
  void LoadAmazonBanner();
  void LoadBannerInternal();
  float OffsetTop(float safeHeight, float density) const;
  void AdjustBannerSizeForNetwork();
  void PrintBannerLayout() const;
  void Note(std::string_view what) const;

  bool initialized = false;
  std::string _networkName;
  float _dpScreenWidth = 0;
  std::unique_ptr<AmazonAdRequest> _amazonRequest;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
