#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/geometry.h"

namespace quorbit {

enum class MaxAdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct MaxSdkConfiguration {
  enum class DialogState { Unknown, Applies, DoesNotApply };

  bool IsSuccessfullyInitialized = false;
  DialogState ConsentDialogState = DialogState::Unknown;
  std::string CountryCode;
};

struct MaxAdInfo {
  struct Waterfall {
    std::int64_t LatencyMillis = 0;
  };

  std::string ToText(std::string_view) const {
    return Format("{0} {1} from {2}, creative {3}, revenue {4}", AdFormat, AdUnitIdentifier, NetworkName,
                  CreativeIdentifier, Revenue);
  }

  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  double Revenue = 0;  // Dollars for one impression.
  Waterfall WaterfallInfo;
};

struct MaxErrorInfo {
  std::string ToText(std::string_view) const { return Format("Error {0}: {1}", Code, Message); }

  int Code = -1;
  std::string Message;
};

struct MaxReward {
  std::string ToText(std::string_view) const { return Format("Reward: {0} {1}", Amount, Label); }

  std::string Label;
  int Amount = 0;
};

// What is reported of all the units of one format. Each event carries the unit's id first.
struct MaxAdCallbacks {
  template <class... Details>
  using UnitEvent = Event<const std::string&, const Details&...>;

  UnitEvent<MaxAdInfo> OnAdLoadedEvent;
  UnitEvent<MaxErrorInfo> OnAdLoadFailedEvent;
  UnitEvent<MaxAdInfo> OnAdClickedEvent;
  UnitEvent<MaxAdInfo> OnAdRevenuePaidEvent;

  // Full-screen formats. A reward comes before the hidden event of its show.
  UnitEvent<MaxAdInfo> OnAdDisplayedEvent;
  UnitEvent<MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
  UnitEvent<MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;
  UnitEvent<MaxAdInfo> OnAdHiddenEvent;

  // Banners and MRECs.
  UnitEvent<MaxAdInfo> OnAdExpandedEvent;
  UnitEvent<MaxAdInfo> OnAdCollapsedEvent;
};

// These are raised on another thread: subscribe without an Object for an owner, and pass the work to the main thread.
struct MaxSdkCallbacks {
  MaxAdCallbacks Interstitial;
  MaxAdCallbacks Rewarded;
  MaxAdCallbacks AppOpen;
  MaxAdCallbacks Banner;
  MaxAdCallbacks MRec;
};

// What the SDK and the game need of AppLovin MAX. A load ends in one loaded or load-failed event, and a show in one
// hidden or display-failed event. Local extra parameters may be set from any thread; the rest is for the main one.
class IMaxSdk {
 public:
  using Id = const std::string&;
  using Text = const std::string&;

  virtual ~IMaxSdk() = default;

  virtual std::string Version() const = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetSdkKey(Text key) = 0;
  virtual void SetUserId(Text userId) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual MaxSdkConfiguration GetSdkConfiguration() const = 0;

  virtual void SetMuted(bool muted) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;

  virtual void LoadInterstitial(Id unit) = 0;
  virtual bool IsInterstitialReady(Id unit) const = 0;
  virtual void ShowInterstitial(Id unit, Text placement, Text customData) = 0;
  virtual void SetInterstitialLocalExtraParameter(Id unit, Text key, Text value) = 0;

  virtual void LoadRewardedAd(Id unit) = 0;
  virtual bool IsRewardedAdReady(Id unit) const = 0;
  virtual void ShowRewardedAd(Id unit, Text placement, Text customData) = 0;
  virtual void SetRewardedAdLocalExtraParameter(Id unit, Text key, Text value) = 0;

  virtual void LoadAppOpenAd(Id unit) = 0;
  virtual bool IsAppOpenAdReady(Id unit) const = 0;
  virtual void ShowAppOpenAd(Id unit, Text placement, Text customData) = 0;

  // Creating a view starts its load and leaves it hidden. Lengths are density-independent pixels, from the top left
  // of the safe area.
  virtual void CreateBanner(Id unit, MaxAdPosition position) = 0;
  virtual void CreateBanner(Id unit, float x, float y) = 0;
  virtual void SetBannerWidth(Id unit, float width) = 0;
  virtual void SetBannerPlacement(Id unit, Text placement) = 0;
  virtual void SetBannerCustomData(Id unit, Text customData) = 0;
  virtual void SetBannerExtraParameter(Id unit, Text key, Text value) = 0;
  virtual void SetBannerLocalExtraParameter(Id unit, Text key, Text value) = 0;
  virtual void SetBannerBackgroundColor(Id unit, Color color) = 0;
  virtual void ShowBanner(Id unit) = 0;
  virtual void HideBanner(Id unit) = 0;
  virtual void DestroyBanner(Id unit) = 0;
  virtual Rect GetBannerLayout(Id unit) const = 0;

  virtual void CreateMRec(Id unit, MaxAdPosition position) = 0;
  virtual void SetMRecPlacement(Id unit, Text placement) = 0;
  virtual void SetMRecCustomData(Id unit, Text customData) = 0;
  virtual void ShowMRec(Id unit) = 0;
  virtual void HideMRec(Id unit) = 0;
  virtual void DestroyMRec(Id unit) = 0;

  // Screen units in one density-independent pixel.
  virtual float GetScreenDensity() const = 0;
  virtual float GetAdaptiveBannerHeight(float width) const = 0;

  // Raised once, on the main thread.
  Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;
  MaxSdkCallbacks callbacks;
};

}  // namespace quorbit
