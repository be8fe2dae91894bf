/*
 * Sets out the consent platform as an interface and the records that pass through it. Setup goes
 * into Initialize, which answers with a ReadyStatus or an error message. The two layers then put
 * the choice to the player, and the result arrives as a ConsentUpdate event, not through the
 * dismissal callback. The getters give the state for one legal framework at a time.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace quorbit {

struct UsercentricsOptions {
  static void Describe(Type<UsercentricsOptions>& type);

  std::string defaultLanguage;
  std::string version;
  bool debugMode = false;
  // Ten seconds unless the configuration says otherwise.
  int timeoutMillis = 10000;
  std::string networkMode = "World";
  bool consentMediation = false;
  std::string androidStatusBarColor;
  bool androidDisableSystemBackButton = false;
};

// What the SDK needs of the consent-management platform. It calls back on the main thread.
class IUsercentricsSdk {
 public:
  enum class Variant { Default, CCPA, TCF };

  struct ServiceConsent {
    static void Describe(Type<ServiceConsent>& type);

    std::string templateId;
    // A record that nobody has filled in reads as consent not given.
    bool status = false;
  };
  using Consents = std::optional<std::vector<ServiceConsent>>;

  struct Setup {
    std::string hostName;
    std::string rulesetId;
    std::string settingsId;
    UsercentricsOptions options;
  };

  struct ReadyStatus {
    bool shouldCollectConsent = false;
    // No value means that no list was given, which differs from a list without services.
    Consents consents;
    bool bannerRequiredAtLocation = false;
    std::string countryCode;
    std::string regionCode;
  };

  struct CmpData {
    Variant activeVariant = Variant::Default;
  };

  struct TcfData {
    static void Describe(Type<TcfData>& type);

    std::string tcString;
  };

  struct AdditionalConsentModeData {
    static void Describe(Type<AdditionalConsentModeData>& type);

    std::string acString;
  };

  struct ConsentUpdate {
    Consents consents;
    std::string controllerId;
    // Each string belongs to its own framework: TC to TCF, AC to Google's Additional Consent, USP
    // to CCPA. Any of them may therefore be absent.
    std::optional<std::string> tcString;
    std::optional<std::string> acString;
    std::optional<std::string> uspString;
  };

  struct MediationEvent {
    static void Describe(Type<MediationEvent>& type);

    bool applied = false;
  };

  struct BannerSettings {
    bool disableSystemBackButton = false;
    std::string statusBarColor;
    bool windowFullscreen = false;
    bool showCloseButton = false;
  };

  virtual ~IUsercentricsSdk() = default;

  // Calls one of the two, once.
  virtual void Initialize(const Setup& setup, std::function<void(const ReadyStatus&)> onReady,
                          std::function<void(const std::string& message)> onError) = 0;

  virtual std::optional<CmpData> GetCmpData() const = 0;
  // Unlike the getters around it, this one answers through a callback, so don't count on having
  // the data when the call returns.
  virtual void GetTcfData(std::function<void(const TcfData&)> done) = 0;
  virtual std::optional<AdditionalConsentModeData> GetAdditionalConsentModeData() const = 0;

  // What the player chose comes through `consentUpdated`, before the dismissal.
  virtual void ShowFirstLayer(std::function<void()> onDismissed) = 0;
  virtual void ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismissed) = 0;

  Event<const ConsentUpdate&> consentUpdated;
  Event<const MediationEvent&> consentMediated;
};

}  // namespace quorbit
