/*
 * Holds the switches and delays that decide how the dummy service and its ads behave, and answers
 * the ID queries of the mediation interfaces with empty strings. The ads reach their settings
 * through member pointers, so the fields are public and share two types, bool for outcomes and int
 * for delays.
 */
#pragma once

#include "engine/scene/resources.h"
#include "sdk/ads/mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy {

// How the dummy service's loads and shows turn out. Delays are seconds. It has no ad units.
class DummyMediationServiceConfig : public Asset,
                                    public IMediationServiceConfig,
                                    public IAppOpenAdConfig,
                                    public IMrecAdConfig {
 public:
  static constexpr int kDefaultDelay = 3;

  static void Describe(Type<DummyMediationServiceConfig>& type);

  std::string ApplicationID() const override { return {}; }
  std::string BannerID() const override { return {}; }
  std::string InterstitialID() const override { return {}; }
  std::string RewardedVideoID() const override { return {}; }
  std::string AppOpenID() const override { return {}; }
  std::string MrecID() const override { return {}; }
  bool IsChildApp() const override { return false; }

  // As initialized here, every step succeeds. With LoadBannerSuccessfully off, for example, a
  // banner load still waits out its delay and then raises FailedToLoad.
  bool InitializeSuccessfully = true;
  bool LoadBannerSuccessfully = true;
  bool LoadInterstitialSuccessfully = true;
  bool LoadRewardedVideoSuccessfully = true;
  bool LoadAppOpenSuccessfully = true;
  bool LoadMrecSuccessfully = true;
  bool ShowBannerSuccessfully = true;
  bool ShowInterstitialSuccessfully = true;
  bool ShowRewardedVideoSuccessfully = true;
  bool ShowAppOpenSuccessfully = true;
  bool ShowMrecSuccessfully = true;
  // Matters only after a successful show, because a failed one raises no Closed event to carry it.
  bool GiveRewardAfterRewardedVideo = true;
  // Whole seconds only, since the type is int. Zero or a negative number makes the load finish
  // inside the Load call.
  int LoadBannerDelay = kDefaultDelay;
  int LoadInterstitialDelay = kDefaultDelay;
  int LoadRewardedVideoDelay = kDefaultDelay;
  int LoadAppOpenDelay = kDefaultDelay;
  int LoadMrecDelay = kDefaultDelay;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Dummy
