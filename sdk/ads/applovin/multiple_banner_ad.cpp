/*
 * Lets several banner units share one place on the screen. Initialize starts an endless routine
 * that waits for an initial delay and then, at each poll, compares the loaded banners and switches
 * if another should have the place. Show, Hide and the polling all work on the same selected
 * banner, and a switch carries the visible state and the ad tag over to the new one. The dates of
 * the last show decide when a banner has had its time and which one follows.
 */
#include "sdk/ads/applovin/multiple_banner_ad.h"

#include <algorithm>

#include "sdk/framework/managers/frame_task_manager.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

MultipleBannerAd::MultipleBannerAd(const std::vector<std::string>& adUnitIds, const Banners& existingBanners) {
  for (const std::string& id : adUnitIds) {
    UnitBannerAd& banner = UnitBannerAd::New(id);
    // The emplace stamps the banner and filters duplicates in one go. Ids that differ only in
    // surrounding spaces give the same banner, so the second emplace fails and the list holds it
    // once.
    if (_lastShownDate.emplace(banner.BannerUnitId(), The<Clock>().Now()).second) _bannerList.push_back(&banner);
  }
  // A banner already on the screen stays the selected one, even if it is not among the new ids.
  // With no such banner and no ids the selection stays null.
  const auto showing = std::ranges::find_if(existingBanners, &UnitBannerAd::IsShowing);
  if (showing != existingBanners.end()) {
    _selectedBanner = *showing;
  } else if (!_bannerList.empty()) {
    _selectedBanner = _bannerList.front();
  }
}

void MultipleBannerAd::Initialize() {
  Trace("[MULTIBANNERAD] Initialize");
  // One time for all, so that no banner starts with a lead.
  const DateTime now = The<Clock>().Now();
  for (UnitBannerAd* banner : _bannerList) {
    banner->Initialize();
    _lastShownDate[banner->BannerUnitId()] = now;
    RegisterEvents(*banner);
  }
  FrameTasks::Start(SelectBannerRoutine());
}

void MultipleBannerAd::Load() {
  if (DefersLoad()) return;
  for (UnitBannerAd* banner : _bannerList) banner->Load();
}

void MultipleBannerAd::Show(const std::string& adTag) {
  // Stored even when nothing is selected, because later switches show their banner with this tag.
  _currentAdTag = adTag;
  if (!_selectedBanner) return Trace("[MULTIBANNERAD] No banner selected");
  Trace("[MULTIBANNERAD] Show selected banner: {0}", _selectedBanner->BannerUnitId());
  ShowSelected();
}

void MultipleBannerAd::ShowSelected() {
  _selectedBanner->Show(_currentAdTag);
  // The date marks the start of a show, not its end. The caller makes sure that a banner is
  // selected.
  _lastShownDate[_selectedBanner->BannerUnitId()] = The<Clock>().Now();
}

void MultipleBannerAd::Hide() {
  for (UnitBannerAd* banner : _bannerList) {
    if (banner->IsShowing()) banner->Hide();
  }
}

void MultipleBannerAd::Destroy() {
  for (UnitBannerAd* banner : _bannerList) banner->Destroy();
}

void MultipleBannerAd::Dispose() {
  for (UnitBannerAd* banner : _bannerList) banner->Dispose();
}

Task MultipleBannerAd::SelectBannerRoutine() {
  Trace("[MULTIBANNERAD] Start select banner routine with initial delay of {0} and poll interval of {1}",
        Settings().BannerInitialPollDelay, Settings().BannerRevenuePollInterval);
  co_await RealSeconds(Settings().BannerInitialPollDelay);
  Trace("[MULTIBANNERAD] Initial select ad call");
  // The settings are read again on each round, so a changed interval counts from the next wait.
  while (true) {
    SelectAdByRevenue();
    Trace("[MULTIBANNERAD] Waiting {0} seconds...", Settings().BannerRevenuePollInterval);
    co_await RealSeconds(Settings().BannerRevenuePollInterval);
    Trace("[MULTIBANNERAD] POLL!");
  }
}

void MultipleBannerAd::SelectAdByRevenue() {
  Banners loaded;
  // `loaded` keeps the list order for the search by date below, while its copy is sorted by
  // revenue. The stable sort leaves equal payers in list order.
  std::ranges::copy_if(_bannerList, std::back_inserter(loaded), &UnitBannerAd::IsLoaded);
  Banners candidates = loaded;
  std::ranges::stable_sort(candidates, std::greater(), &UnitBannerAd::Revenue);
  LogBanners(candidates);
  // With nothing loaded the current banner keeps its place.
  if (candidates.empty()) return Trace("[MULTIBANNERAD] Empty selection, skip");

  UnitBannerAd* best = candidates.front();
  if (best == _selectedBanner) {
    const float interval = Settings().BannerForceSwitchInterval;
    if (SecondsSinceShown(best) < interval) return Trace("[MULTIBANNERAD] Current banner selected, skipping...");
    Trace(
        "[MULTIBANNERAD] Banner {0} has been shown for over {1}, forcing switch and selecting the ad that hasn't been "
        "shown for the longest time...",
        best->BannerUnitId(), interval);
    // Say the interval is 60 and the current banner A pays 0.03 and was shown 70 seconds ago,
    // while B pays 0.02 and was shown 200 seconds ago and C pays 0.01 and was shown 130 seconds
    // ago. B is chosen as the oldest. At the next poll A leads on revenue and is no longer the
    // current one, so it takes over at once. If A is the only one loaded, it is chosen again.
    best =
        *std::ranges::min_element(loaded, {}, [this](auto* unit) { return _lastShownDate.at(unit->BannerUnitId()); });
    Trace("[MULTIBANNERAD] Banner {0} was last shown {1} seconds ago. Selecting...", best->BannerUnitId(),
          SecondsSinceShown(best));
  }
  SwitchTo(*best);
}

// Needs a selected banner, which the constructor guarantees whenever the list has one. The visible
// state is read before anything changes and decides both steps: the old banner is hidden before
// the new one appears, and a group that is not showing merely changes its selection, without a new
// date.
void MultipleBannerAd::SwitchTo(UnitBannerAd& best) {
  const bool wasShowing = IsShowing();
  const std::string& oldId = _selectedBanner->BannerUnitId();
  Trace("[MULTIBANNERAD] Banner \"{0}\" (was showing: {1}) will be switched with \"{2}\"", oldId, wasShowing,
        best.BannerUnitId());
  if (wasShowing) {
    Trace("[MULTIBANNERAD] Hide \"{0}\" and show \"{1}\"", oldId, best.BannerUnitId());
    _selectedBanner->Hide();
  }
  _selectedBanner = &best;
  if (wasShowing) ShowSelected();
  Trace("[MULTIBANNERAD] Current banner switched to \"{0}\"", best.BannerUnitId());
}

double MultipleBannerAd::SecondsSinceShown(const UnitBannerAd* banner) const {
  // `at` throws for an unknown id, so pass only banners from `_bannerList`, which the constructor
  // has stamped.
  return (The<Clock>().Now() - _lastShownDate.at(banner->BannerUnitId())).TotalSeconds();
}

void MultipleBannerAd::LogBanners(const Banners& candidates) const {
  if (!_selectedBanner) return Trace("[MULTIBANNERAD] No current banner!");
  Trace("[MULTIBANNERAD] Current banner ad unit is {0}, ecpm: {1}", _selectedBanner->BannerUnitId(),
        _selectedBanner->Revenue());
  for (const UnitBannerAd* banner : candidates) {
    Trace("[MULTIBANNERAD] Banner {0}, ecpm: {1}, seconds since switch: {2}", banner->BannerUnitId(), banner->Revenue(),
          SecondsSinceShown(banner));
  }
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
