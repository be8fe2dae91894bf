#pragma once

#include "platform/local/local_usercentrics.h"

namespace quorbit {

// One of the two screens of the local consent platform.
class LocalConsentLayer : public Component {
 public:
  static void Describe(Type<LocalConsentLayer>& type) {
    type.Handler("AcceptAll", &LocalConsentLayer::AcceptAll).Handler("DenyAll", &LocalConsentLayer::DenyAll);
  }

  static void Open(const TemplateRef& layer, const IUsercentricsSdk::BannerSettings&,
                   std::function<void()> onDismissed) {
    The<Resources>().Spawn(layer).Get<LocalConsentLayer>().onDismissed = std::move(onDismissed);
  }

  void AcceptAll() { Decide(LocalUsercentrics::Everything()); }
  void DenyAll() { Decide({}); }

 private:
  void Decide(const LocalUsercentrics::Choice& allowed) {
    LocalUsercentrics::Current().Choose(allowed);
    Owner().Destroy();
    onDismissed();
  }

  std::function<void()> onDismissed;
};

}  // namespace quorbit
