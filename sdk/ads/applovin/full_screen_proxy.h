#pragma once

#include "sdk/ads/applovin/applovin_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// A full-screen ad that stands for others, and raises their events as its own.
class FullScreenProxy : public AdProxy<IAdFullScreen>, public IApplovinAd {
 protected:
  using IApplovinAd::IApplovinAd;

  void RegisterEvents(IAdFullScreen& ad);

  // Runs before each event is passed on.
  virtual void TraceEvent(std::string_view /*handler*/) const {}
  virtual void OnClosed(bool completed) { Closed.Raise(completed); }
};

// What the service hands to the ad module: one unit or several, chosen once. Blocking it holds back only the loads
// that pass through it.
class BusinessFullScreenAd : public FullScreenProxy {
 public:
  // Debug lines, in which {0} stands for LogName().
  struct Lines {
    BlockingLines blocking;
    std::string_view initialize;
    std::string_view load;
    std::string_view show;
  };

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;

 protected:
  BusinessFullScreenAd(const Lines& lines, std::unique_ptr<IAdFullScreen> current);

 private:
  const IAdFullScreen* Current() const override { return _current.get(); }

  const Lines lines;
  const std::unique_ptr<IAdFullScreen> _current;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
