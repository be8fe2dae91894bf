/*
 * Gives the ad tests a mediation service whose ads do nothing by themselves, and a fixture that
 * launches the ad module on it. The module calls Load and Show, which count the calls; the test
 * answers with Fill, Pay and Close, which set the state and raise the events that the module
 * listens to. StartAds relaunches, registers the service and starts the dependencies before the ad
 * module.
 */
#pragma once

#include "sdk/ads/halvane.h"
#include "sdk/ads/service_ad.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/remote/orbisk.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// An ad whose every outcome the test decides. It writes each load and impression into the same records.
template <class Base>
class ScriptedAd : public Base {
 public:
  explicit ScriptedAd(const std::string& format) {
    this->data = std::make_shared<AdDTO>();
    this->data->Id = this->data->Format = format;
    // Adjust takes revenue from known sources only, so the revenue tests depend on this value.
    this->data->MediationSource = "applovin";
    this->revenueData = std::make_shared<AdRevenueDTO>();
  }

  bool Enabled() const override { return enabled; }
  void Initialize() override {}
  void Load() override { ++loads; }
  // Does not ask whether the ad is loaded, so a test can show an ad it has not filled.
  void Show(const std::string&) override {
    ++shows;
    this->isShowing = true;
    this->Shown.Raise(this->data);
  }

  void Fill(double ecpm = 0) {
    this->isLoaded = true;
    this->data->Ecpm = ecpm;
    this->Loaded.Raise();
    this->AdDataObtained.Raise(this->data);
  }

  // Changes the one shared record in place, so successive impressions hand out the same pointers.
  void Pay(double dollars) {
    this->revenueData->SetRevenue(dollars);
    this->RevenueDataObtained.Raise(this->data, this->revenueData);
  }

  // The state is cleared before the event because a listener may start the next show at once, and
  // clearing afterwards would wipe that show out.
  void Close(bool completed = true) {
    this->isShowing = this->isLoaded = false;
    this->Closed.Raise(completed);
  }

  bool enabled = true;
  int loads = 0;
  int shows = 0;
};

struct ScriptedView : ScriptedAd<PartialScreenServiceAd> {
  using ScriptedAd::ScriptedAd;
  void Hide() override { isShowing = false; }
  void Destroy() override { isDestroyed = true; }
};

struct ScriptedMediation : SinglePackage<ScriptedMediation>, IMediationService, IMrecAdHandler {
  void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }
  std::string SDKVersion() const override { return {}; }
  IMediationServiceConfig* ServiceConfig() const override { return nullptr; }
  void OpenDebugMenu() override {}
  IAdPartialScreen* Banner() override { return &banner; }
  IAdFullScreen* Interstitial() override { return &interstitial; }
  IAdFullScreen* RewardedVideo() override { return &rewarded; }
  IAdPartialScreen* Mrec() override { return &mrec; }

  ScriptedView banner{"BANNER"};
  ScriptedView mrec{"MREC"};
  ScriptedAd<FullScreenServiceAd> interstitial{"INTER"};
  ScriptedAd<FullScreenServiceAd> rewarded{"REWARDED"};
};

// The ad module on a scripted service.
class HalvaneFixture : public SdkTest {
 protected:
  // A new launch, whose remote settings are the inside of a YAML map.
  void StartAds(const std::string& remote = {}) {
    // For example, "adsEnabled: false" becomes "remote: {firebase: {adsEnabled: false}}".
    Relaunch("remote: {firebase: {" + remote + "}}", [] { Halvane::RegisterService(Ads()); });
    StartDependencies();
    Start(Halvane::Instance());
  }

  void StartDependencies() {
    SettleConsent();
    Start(OrbiskModule::Orbisk::Instance());
    Start(DuskelModule::Duskel::Instance());
    Start(KestruneModule::Kestrune::Instance());
  }

  void SetOnline(bool online) {
    The<Network>().SetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                          : NetworkReachability::NotReachable);
    // Gives the module time to notice the change. It also uses up 2.1 seconds of any running cap
    // or retry delay.
    RunFor(2.1);
  }

  static ScriptedMediation& Ads() { return ScriptedMediation::Instance(); }

  // The text is captured by value so that the callback can be kept, but it still points to the
  // fixture and must not outlive it.
  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  std::vector<std::string> notes;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
