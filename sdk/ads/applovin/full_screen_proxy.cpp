/*
 * Raises the events of an inner full-screen ad as the proxy's own, and sends the proxy's calls on
 * to that ad.
 */
#include "sdk/ads/applovin/full_screen_proxy.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// No subscriptions are kept, so a second call for the same ad would raise its events twice.
void FullScreenProxy::RegisterEvents(IAdFullScreen& ad) {
  const auto forward = [this]<class... Args>(Event<Args...>& from, Event<Args...>& to, std::string_view handler) {
    from.Subscribe([this, &to, handler](Args... args) {
      TraceEvent(handler);
      to.Raise(args...);
    });
  };
  forward(ad.FailedToLoad, FailedToLoad, "OnFailedToLoad");
  forward(ad.Loaded, Loaded, "OnLoaded");
  forward(ad.LoadedStatusChanged, LoadedStatusChanged, "OnLoadedStatusChanged");
  forward(ad.Clicked, Clicked, "OnClicked");
  forward(ad.FailedToShow, FailedToShow, "OnFailedToShow");
  forward(ad.AdDataObtained, AdDataObtained, "OnAdDataObtained");
  forward(ad.RevenueDataObtained, RevenueDataObtained, "OnRevenueDataObtained");
  forward(ad.ErrorDataObtained, ErrorDataObtained, "OnErrorDataObtained");
  // The record that arrives is set aside, and listeners get what the proxy's own Data() returns.
  ad.Shown.Subscribe([this](const AdDTO::Ptr&) {
    TraceEvent("OnShown");
    Shown.Raise(Data());
  });
  // Goes through the virtual OnClosed, so a derived class can act before Closed is raised, or
  // instead of it.
  ad.Closed.Subscribe([this](bool completed) {
    TraceEvent("OnClosed");
    OnClosed(completed);
  });
}

BusinessFullScreenAd::BusinessFullScreenAd(const Lines& lines, std::unique_ptr<IAdFullScreen> current)
    : FullScreenProxy(lines.blocking), lines(lines), _current(std::move(current)) {
  // This only subscribes. TraceEvent and OnClosed run when an event comes, so overrides take
  // effect once the derived object is built.
  RegisterEvents(*_current);
}

void BusinessFullScreenAd::Initialize() {
  Trace(lines.initialize, LogName());
  _current->Initialize();
}

void BusinessFullScreenAd::Load() {
  if (DefersLoad()) return;
  Trace(lines.load, LogName());
  _current->Load();
}

void BusinessFullScreenAd::Show(const std::string& adTag) {
  Trace(lines.show, LogName());
  _current->Show(adTag);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
