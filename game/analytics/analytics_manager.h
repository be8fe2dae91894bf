#pragma once

#include <string>
#include <vector>

#include "game/analytics/feature_type.h"
#include "game/startup/scene_singletons.h"
#include "platform/event_parameters.h"
#include "sdk/ads/ad_records.h"

namespace quorbit {

namespace OrteliaGames::KestruneModule {
class IFirebaseAnalyticsService;
}

// The game's analytics: a few typed events for its screens and managers on top of the Firebase service, and a second,
// direct path to Firebase Analytics for ad impressions and the privacy and terms clicks, which skips the event table
// and is never queued. When it becomes active it gives Firebase the attribution vendor's device id as user id, and
// keeps Firebase's consent in step with the player's answers.
class AnalyticsManager : public SceneSingleton<AnalyticsManager> {
 public:
  using AdDTO = OrteliaGames::HalvaneModule::AdDTO;
  using AdRevenueDTO = OrteliaGames::HalvaneModule::AdRevenueDTO;
  using AdAction = OrteliaGames::HalvaneModule::AdAction;
  using Text = const std::string&;

  static void Describe(Type<AnalyticsManager>& type);

  // Looked up at every use: null while no Firebase service is registered.
  static OrteliaGames::KestruneModule::IFirebaseAnalyticsService* FirebaseService();

  // "ev_privacy_clicked" and "ev_terms_clicked", with the device id; they wait for it when it is not known yet.
  void SendPrivacyClickEvent(Text clickLoc);
  void SendTermsClickEvent(Text clickLoc);

  // The direct path. A failure is logged and the event is lost.
  void SendCustom(Text eventName, const EventParameters& parameters);
  void SendAdImpression(double revenue, Text networkName, Text adUnitId, Text adFormat, Text sdkSource, Text currency,
                        const EventParameters& extraParameters);
  // "ad_impression", unless the ad module's configuration turns revenue events to Firebase off.
  void SendRevenueDataToFirebase(const AdDTO& adDTO, const AdRevenueDTO& adRevenueDTO);
  // Each of the names, with the ad's revenue, through the direct path.
  void SendCustomRevenueDataToFirebase(const std::vector<std::string>& eventList, const AdDTO& adDTO,
                                       const AdRevenueDTO& adRevenueDTO);

  // "ad_watched" and the like, with the ad's fields that are not empty.
  void SendAdActionToFirebase(AdAction adAction, const AdDTO& adDTO);
  void SendAdAction(AdAction adAction, const AdDTO& adDTO) { SendAdActionToFirebase(adAction, adDTO); }

  // "ev_rewarded_notloaded", at most once in the life of this manager.
  void OnRewardedFail(Text from, Text failReason, Text network);

  // A bonus level's start is reported once for each installation; every skip is reported.
  void OnBonusLevelStart(FeatureType category, int levelNo);
  void OnBonusLevelSkip(FeatureType category, int levelNo);

  // "feature_click", "feature_shown", "feature_closed" and "feature_success", each sent once for each installation
  // and feature tag, with the profile snapshot.
  void OnFeatureClick(Text featureName) { SendFeatureEvent(featureName, "click"); }
  void OnFeatureDisplay(Text featureName) { SendFeatureEvent(featureName, "shown"); }
  void OnFeatureClose(Text featureName) { SendFeatureEvent(featureName, "closed"); }
  void OnFeatureSuccess(Text featureName) { SendFeatureEvent(featureName, "success"); }

  void SendFirebaseEvent(Text eventName);
  void SendFirebaseEvent(Text eventName, const EventParameters& parameters);

  bool isRewardedFailTriggered = false;
  std::string adjustId;  // The attribution vendor's device id, once known.

 protected:
  void OnEnable() override;

 private:
  void ApplyConsent();
  void SendFeatureEvent(Text tag, std::string_view action);
  void SendClickEvent(std::string eventName, Text clickLoc);
};

}  // namespace quorbit
