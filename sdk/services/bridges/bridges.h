#pragma once

#include <optional>
#include <string>

#include "engine/scene/resources.h"
#include "platform/firebase.h"
#include "sdk/framework/modules/sdk_bridge.h"

// Each bridge starts one vendor's SDK from its load hook, and hands it the player's consent.
namespace quorbit::OrteliaGames {

class AdmostConfig : public Asset {
 public:
  static void Describe(Type<AdmostConfig>& type);

  std::string IosAppId;
  std::string AndroidAppId;
  bool IsHuaweiApp = false;
  bool IsApiHttps = true;
};

// Waits for the consent module.
class OGAdmostBridge : public SDKBridge<OGAdmostBridge> {
 public:
  static constexpr std::string_view ADMOST_TEMPLATE_ID = "admost";

  ILog& Logger() const override { return LogManager::GetLogger("Admost Bridge"); }

  bool IsChildApp = false;

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void StartSdk(const ResultCallback& setResult);
};

// Waits for the consent module.
class OGFacebookBridge : public SDKBridge<OGFacebookBridge> {
 public:
  static constexpr std::string_view FACEBOOK_TEMPLATE_ID = "facebook";

  ILog& Logger() const override { return LogManager::GetLogger("Facebook Bridge"); }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void Finish(const ResultCallback& setResult);
  void SetConsent();

  std::optional<bool> consent;  // The last answer that was known.
};

// Also sets up the crash reporter, which collects only with consent.
class OGFirebaseBridge : public SDKBridge<OGFirebaseBridge> {
 public:
  static constexpr std::string_view CRASHLYTICS_TEMPLATE_ID = "crashlytics";

  ILog& Logger() const override { return LogManager::GetLogger("Firebase Bridge"); }

  // Null until it has started.
  IFirebaseApp* FirebaseApp = nullptr;

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void InitializeCrashlytics();
  void SetConsent();
};

class OGEngineBridge : public SDKBridge<OGEngineBridge> {
 public:
  ILog& Logger() const override { return LogManager::GetLogger("EngineBridge"); }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  void Finish(const Future<>& start, const ResultCallback& setResult);
};

}  // namespace quorbit::OrteliaGames
