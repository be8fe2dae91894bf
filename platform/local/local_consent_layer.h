#pragma once

#include "engine/ui/toggle.h"
#include "platform/local/local_usercentrics.h"

namespace quorbit {

// One of the two screens of the local consent platform. The first cannot be left without a choice.
class LocalConsentLayer : public Component {
 public:
  static void Describe(Type<LocalConsentLayer>& type);
  void CheckContent() const override;

  static LocalConsentLayer& Open(const TemplateRef& layer, const IUsercentricsSdk::BannerSettings& settings,
                                 std::function<void()> onDismissed);

 private:
  void AcceptAll() { Decide(LocalUsercentrics::Everything()); }
  void DenyAll() { Decide({}); }
  void SaveSwitches();
  // Opens the second layer in place of this one, which returns if that is closed without a choice.
  void ShowDetails();
  void Decide(const LocalUsercentrics::Choice& allowed);
  void Close();
  void OnClosed();

  OrderedMap<std::string, Handle<Toggle>> switches;  // By category.
  Handle<SceneObject> closeButton;
  Signal<> onClosing;  // Must end in OnClosed.

  std::function<void()> onDismissed;
  bool closing = false;
  Handle<LocalConsentLayer> firstLayer;  // When that opened this one.
};

}  // namespace quorbit
