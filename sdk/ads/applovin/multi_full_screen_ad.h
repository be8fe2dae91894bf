#pragma once

#include "sdk/ads/applovin/full_screen_proxy.h"
#include "sdk/ads/applovin/max_full_screen_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// Several units as one ad. The first loads alone, so that there is soon something to show. Each show goes to the unit
// whose last ad paid most, loaded or not, except that one which has held that place for too long gives way once.
class MultiFullScreenAd : public FullScreenProxy {
 public:
  using Units = std::vector<std::unique_ptr<UnitFullScreenAd>>;

  struct Traits {
    std::string_view timeoutContext;
    std::string_view logPrefix;
    std::string_view title;
    std::string_view plural;
    BlockingLines blocking{};
    // Debug lines.
    std::string_view firstLoadRequested{};
    std::string_view loadRequested{};
    std::string_view showRequested{};
  };

  bool Enabled() const override { return Any(&IAd::Enabled); }
  bool IsLoaded() const override { return Any(&IAd::IsLoaded); }
  bool IsLoading() const override { return Any(&IAd::IsLoading); }
  bool IsShowing() const override { return Any(&IAd::IsShowing); }

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;

 protected:
  MultiFullScreenAd(const Traits& traits, Units units);

  template <class Unit>
  static Units MakeUnits(const std::vector<std::string>& ids) {
    Units units;
    for (const std::string& id : ids) units.push_back(std::make_unique<Unit>(id));
    return units;
  }

  // In seconds, and empty when switched off.
  virtual std::optional<float> FirstAdTimeLimit() const = 0;
  virtual std::optional<float> ForceSwitchInterval() const = 0;
  virtual bool LoadsAfterClose() const = 0;

 private:
  const IAdFullScreen* Current() const override { return _selectedAd; }
  void TraceEvent(std::string_view handler) const override { Note(handler); }
  void OnClosed(bool completed) override;

  bool Any(bool (IAd::*question)() const) const;
  void FirstAdTimeout();
  void ContinueAfterFirstAd();
  void SelectAdByRevenue();
  double Score(const UnitFullScreenAd& unit) const;
  void LogAds() const;
  void Note(std::string_view pattern, const auto&... values) const {
    if (!pattern.empty()) Trace("{0} {1}", traits.logPrefix, Format(pattern, values...));
  }

  const Traits traits;
  const Units _adList;
  UnitFullScreenAd* _selectedAd;
  UnitFullScreenAd* _firstAd = nullptr;
  bool _init = false;
  std::optional<std::string> _lastSwitchedAd;
  std::map<std::string, DateTime> _adSwitchDates;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
