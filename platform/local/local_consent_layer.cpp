#include "platform/local/local_consent_layer.h"

#include "engine/input/input.h"

namespace quorbit {

void LocalConsentLayer::Describe(Type<LocalConsentLayer>& type) {
  type.Field("switches", &LocalConsentLayer::switches)
      .Field("closeButton", &LocalConsentLayer::closeButton)
      .Field("onClosing", &LocalConsentLayer::onClosing)
      .Handler("AcceptAll", &LocalConsentLayer::AcceptAll)
      .Handler("DenyAll", &LocalConsentLayer::DenyAll)
      .Handler("SaveSwitches", &LocalConsentLayer::SaveSwitches)
      .Handler("ShowDetails", &LocalConsentLayer::ShowDetails)
      .Handler("Dismiss", &LocalConsentLayer::Close)
      .Handler("OnClosed", &LocalConsentLayer::OnClosed);
}

void LocalConsentLayer::CheckContent() const {
  if (switches.empty()) return;
  LocalUsercentrics::Choice named;
  for (const auto& [category, toggle] : switches) named.insert(category);
  if (named != LocalUsercentrics::Everything()) throw Error("expected one switch for each category of consent");
}

LocalConsentLayer& LocalConsentLayer::Open(const TemplateRef& layer, const IUsercentricsSdk::BannerSettings& settings,
                                           std::function<void()> onDismissed) {
  auto& self = The<Resources>().Spawn(layer).Get<LocalConsentLayer>();
  self.onDismissed = std::move(onDismissed);
  const LocalUsercentrics::Choice allowed = LocalUsercentrics::Allowed();
  for (const auto& [category, toggle] : self.switches) toggle->SetOnSilently(allowed.contains(category));
  if (self.closeButton) self.closeButton->SetActive(settings.showCloseButton);
  if (settings.showCloseButton && !settings.disableSystemBackButton) {
    The<Input>().CaptureBack(self, [&self] { self.Close(); });
  }
  return self;
}

void LocalConsentLayer::SaveSwitches() {
  LocalUsercentrics::Choice allowed;
  for (const auto& [category, toggle] : switches) {
    if (toggle->IsOn()) allowed.insert(category);
  }
  Decide(allowed);
}

void LocalConsentLayer::ShowDetails() {
  Owner().SetActive(false);
  const Handle<LocalConsentLayer> self = this;
  const auto comeBack = [self] { self->Owner().SetActive(true); };
  Open(LocalConsentConfig::Current().secondLayer, {.showCloseButton = true}, comeBack).firstLayer = self;
}

void LocalConsentLayer::Decide(const LocalUsercentrics::Choice& allowed) {
  if (closing) return;
  LocalUsercentrics::Current().Choose(allowed);
  if (firstLayer) onDismissed = [first = firstLayer] { first->OnClosed(); };
  Close();
}

void LocalConsentLayer::Close() {
  if (!std::exchange(closing, true)) onClosing.Raise();
}

void LocalConsentLayer::OnClosed() {
  Owner().Destroy();
  onDismissed();
}

}  // namespace quorbit
