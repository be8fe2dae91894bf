#pragma once

#include "platform/local/local_firebase.h"

namespace quorbit {

// Writes events to the journal as "firebase", and its settings as "firebaseSettings". Like the real one it takes no
// event before the app has started, and drops them while collection is off, which it remembers.
class LocalFirebaseAnalytics : public IFirebaseAnalytics, LocalVendor {
 public:
  explicit LocalFirebaseAnalytics(const LocalFirebaseApp& app) : LocalVendor("firebaseSettings"), app(app) {}

  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetConsent(const Consent& consent) override;
  void SetUserId(const std::string& id) override { Record("userId", {{"id", id}}); }
  void SetUserProperty(const std::string& property, const std::string& value) override {
    Record("userProperty", {{property, value}});
  }
  void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) override;

 private:
  const LocalFirebaseApp& app;
};

}  // namespace quorbit
