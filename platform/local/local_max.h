/*
 * Simulates an ad SDK with ad units held in memory and entries in the journal. Calls that load,
 * show, create or destroy an ad find its unit by id in the map of its format, and that unit also
 * answers whether it is ready or where it lies. Calls for muting, consent, debuggers and extra
 * parameters only leave an entry. The key has to be set before the answer to InitializeSdk comes,
 * because both decide whether the SDK counts as initialized.
 */
#pragma once

#include <map>

#include "platform/local/local_ad_units.h"

namespace quorbit {

// Serves house ads in all five formats. Settings that only a real network could act on go to the journal.
class LocalMax : public IMaxSdk, LocalVendor {
 public:
  LocalMax();

  std::string Version() const override { return "1.0.0-local"; }
  void SetVerboseLogging(bool enabled) override { Record("settings", {{"verboseLogging", enabled}}); }
  // Only whether there is a key is kept. With an empty one the SDK stays uninitialized even if the
  // service succeeds.
  void SetSdkKey(Text key) override { hasKey = !key.empty(); }
  void SetUserId(Text userId) override { Record("settings", {{"userId", userId}}); }
  void InitializeSdk() override;
  // Reads what the latest answer to InitializeSdk stored, so a later failed start turns it back to
  // false.
  bool IsInitialized() const override { return configuration.IsSuccessfullyInitialized; }
  MaxSdkConfiguration GetSdkConfiguration() const override { return configuration; }

  void SetMuted(bool muted) override { Record("settings", {{"muted", muted}}); }
  void SetCreativeDebuggerEnabled(bool enabled) override { Record("settings", {{"creativeDebugger", enabled}}); }
  void ShowMediationDebugger() override { Record("mediationDebugger"); }
  void SetHasUserConsent(bool consent) override { Record("consent", {{"given", consent}}); }

  void LoadInterstitial(Id unit) override { interstitials[unit].Load(); }
  bool IsInterstitialReady(Id unit) const override { return interstitials[unit].IsLoaded(); }
  void ShowInterstitial(Id unit, Text placement, Text data) override { interstitials[unit].Show(placement, data); }
  void SetInterstitialLocalExtraParameter(Id unit, Text key, Text value) override { RecordExtra(unit, key, value); }

  void LoadRewardedAd(Id unit) override { rewarded[unit].Load(); }
  bool IsRewardedAdReady(Id unit) const override { return rewarded[unit].IsLoaded(); }
  void ShowRewardedAd(Id unit, Text placement, Text data) override { rewarded[unit].Show(placement, data); }
  void SetRewardedAdLocalExtraParameter(Id unit, Text key, Text value) override { RecordExtra(unit, key, value); }

  void LoadAppOpenAd(Id unit) override { appOpens[unit].Load(); }
  bool IsAppOpenAdReady(Id unit) const override { return appOpens[unit].IsLoaded(); }
  void ShowAppOpenAd(Id unit, Text placement, Text data) override { appOpens[unit].Show(placement, data); }

  // This overload passes a named position and an empty point; the next one passes a point and a
  // default position.
  void CreateBanner(Id unit, MaxAdPosition position) override { banners[unit].Create(position, {}, kBannerSize); }
  void CreateBanner(Id unit, float x, float y) override { banners[unit].Create({}, {x, y}, kBannerSize); }
  void SetBannerWidth(Id unit, float width) override { banners[unit].size.x = width; }
  void SetBannerPlacement(Id unit, Text placement) override { banners[unit].placement = placement; }
  void SetBannerCustomData(Id unit, Text data) override { banners[unit].customData = data; }
  void SetBannerExtraParameter(Id unit, Text key, Text value) override { RecordExtra(unit, key, value); }
  void SetBannerLocalExtraParameter(Id unit, Text key, Text value) override { RecordExtra(unit, key, value); }
  void SetBannerBackgroundColor(Id unit, Color color) override { banners[unit].background = color; }
  void ShowBanner(Id unit) override { banners[unit].SetVisible(true); }
  void HideBanner(Id unit) override { banners[unit].SetVisible(false); }
  void DestroyBanner(Id unit) override { banners[unit].Destroy(); }
  Rect GetBannerLayout(Id unit) const override { return banners[unit].Layout(); }

  void CreateMRec(Id unit, MaxAdPosition position) override;
  void SetMRecPlacement(Id unit, Text placement) override { mrecs[unit].placement = placement; }
  void SetMRecCustomData(Id unit, Text data) override { mrecs[unit].customData = data; }
  void ShowMRec(Id unit) override { mrecs[unit].SetVisible(true); }
  void HideMRec(Id unit) override { mrecs[unit].SetVisible(false); }
  void DestroyMRec(Id unit) override { mrecs[unit].Destroy(); }

  float GetScreenDensity() const override { return LocalViewUnit::kDensity; }
  // The width asked about is ignored: the height is the same 66 that banners are created with.
  float GetAdaptiveBannerHeight(float) const override { return kBannerSize.y; }

 private:
  // The units of one format. Every id names one.
  template <class Unit>
  struct Units {
    // Builds the unit from the format and the id on first use and returns the same one afterwards.
    // Asking IsInterstitialReady about a new id therefore creates its unit, and a later
    // LoadInterstitial with that id loads that very unit. A std::map does not move its elements,
    // so the reference stays valid when other ids are added.
    Unit& operator[](Id unit) const { return byId.try_emplace(unit, format, unit).first->second; }

    LocalAdFormat format;
    // Mutable because const questions, such as those for readiness and layout, may have to create
    // the unit they ask.
    mutable std::map<std::string, Unit> byId{};
  };

  static constexpr Vec2 kBannerSize{0, 66};
  static constexpr Vec2 kMrecSize{300, 250};

  // The key becomes a detail name of its own: unit "a" with key "k" and value "v" is written as
  // unit = a, k = v.
  void RecordExtra(Id unit, Text key, Text value) const { Record("extraParameter", {{"unit", unit}, {key, value}}); }

  Units<LocalFullScreenUnit> interstitials;
  Units<LocalFullScreenUnit> rewarded;
  Units<LocalFullScreenUnit> appOpens;
  Units<LocalViewUnit> banners;
  Units<LocalViewUnit> mrecs;
  MaxSdkConfiguration configuration;
  // Set by SetSdkKey and read when the answer to InitializeSdk arrives.
  bool hasKey = false;
};

}  // namespace quorbit
