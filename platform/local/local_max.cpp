/*
 * Sets up one map of ad units for each format and answers the start of the SDK from the device
 * file.
 */
#include "platform/local/local_max.h"

#include "platform/local/local_regulation_source.h"

namespace quorbit {

LocalMax::LocalMax()
    : LocalVendor(kLocalMaxName),
      interstitials{{"INTER", "house-ads/interstitial", &callbacks.Interstitial}},
      rewarded{{"REWARDED", "house-ads/rewarded", &callbacks.Rewarded, true}},
      appOpens{{"APPOPEN", "house-ads/app-open", &callbacks.AppOpen}},
      banners{{"BANNER", "house-ads/banner", &callbacks.Banner}},
      mrecs{{"MREC", "house-ads/mrec", &callbacks.MRec}} {}

void LocalMax::InitializeSdk() {
  Record("initialize");
  // Listeners wait for the event below, so a silent service counts as failed and the event is
  // still raised.
  AnswerWithoutSilence([this](bool ok) {
    using enum MaxSdkConfiguration::DialogState;
    configuration = {ok && hasKey, LocalPrivacyLaw() == PrivacyLaw::Gdpr ? Applies : DoesNotApply,
                     The<Device>().region};
    // The configuration is stored first, so a listener that asks IsInitialized already gets the
    // new answer.
    OnSdkInitializedEvent.Raise(configuration);
  });
}

void LocalMax::CreateMRec(Id unit, MaxAdPosition position) {
  mrecs[unit].background.a = 0;
  mrecs[unit].Create(position, {}, kMrecSize);
}

}  // namespace quorbit
