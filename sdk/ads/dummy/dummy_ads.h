#pragma once

#include <string_view>

#include "sdk/ads/dummy/dummy_mediation_service_config.h"
#include "sdk/ads/service_ad.h"

// Ads that show nothing, keep no records and earn nothing.
namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy {

// One format's names in the log, and its settings.
struct DummyFormat {
  std::string_view loadLabel;
  std::string_view showLabel;
  int DummyMediationServiceConfig::*loadDelay;
  bool DummyMediationServiceConfig::*loadSucceeds;
  bool DummyMediationServiceConfig::*showSucceeds;
};

template <class Base>
class DummyAd : public Base {
 public:
  explicit DummyAd(const DummyFormat& format) : format(format) {}

  bool Enabled() const override { return true; }
  void Initialize() override {}

 protected:
  // Without a delay it ends within the call.
  void SimulateLoad();
  // Logs the failure when it answers false.
  bool ShowSucceeds() const;
  void LogShow(std::string_view what) const;

 private:
  void FinishLoad();

  const DummyFormat format;
};

// Opens and closes within Show, loaded or not.
class DummyFullScreenAd : public DummyAd<FullScreenServiceAd> {
 public:
  using DummyAd::DummyAd;

  void Load() override;
  void Show(const std::string& adTag) override;

 private:
  virtual bool ClosesWith() const { return true; }
};

// Every Load starts afresh, even while another is on its way.
class DummyPartialScreenAd : public DummyAd<PartialScreenServiceAd> {
 public:
  using DummyAd::DummyAd;

  void Load() override;
  void Show(const std::string& adTag) override;
  void Hide() override;
  void Destroy() override;
};

class DummyBannerAd : public DummyPartialScreenAd {
 public:
  DummyBannerAd();
};

class DummyInterstitialAd : public DummyFullScreenAd {
 public:
  DummyInterstitialAd();
};

class DummyRewardedVideoAd : public DummyFullScreenAd {
 public:
  DummyRewardedVideoAd();

 private:
  bool ClosesWith() const override;
};

class DummyAppOpenAd : public DummyFullScreenAd {
 public:
  DummyAppOpenAd();
};

class DummyMrecAd : public DummyPartialScreenAd {
 public:
  DummyMrecAd();

  bool Enabled() const override { return false; }
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy
