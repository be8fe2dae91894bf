/*
 * Presents several full-screen units as one ad. Initialize loads only the first unit; its success,
 * its failure or a time limit, whichever comes first, leads to ContinueAfterFirstAd, which loads
 * them all. Each Show scores the units anew and passes the call to the winner. The switch dates
 * and the last winner's id carry over between shows and limit how long one unit can stay in front.
 */
#include "sdk/ads/applovin/multi_full_screen_ad.h"

#include <algorithm>

#include "sdk/framework/managers/timeout_manager.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// `units` has been moved from by the time `_selectedAd` is set, so that reads `_adList`, which
// must stay declared before it. An empty list gives null.
MultiFullScreenAd::MultiFullScreenAd(const Traits& traits, Units units)
    : FullScreenProxy(traits.blocking),
      traits(traits),
      _adList(std::move(units)),
      _selectedAd(_adList.empty() ? nullptr : _adList.front().get()) {}

bool MultiFullScreenAd::Any(bool (IAd::*question)() const) const {
  return std::ranges::any_of(_adList, [question](const auto& unit) { return ((*unit).*question)(); });
}

void MultiFullScreenAd::Initialize() {
  if (std::exchange(_init, true)) return Note("Attempt to initialize already initialized ad instance");
  Note("Initialize {0}", traits.plural);
  for (const auto& unit : _adList) {
    unit->Initialize();
    RegisterEvents(*unit);
  }

  // Kept apart from `_selectedAd`, which a Show may change before the first load ends. The
  // unsubscribing must reach the same unit.
  _firstAd = _selectedAd;
  if (!_firstAd) return;
  // Subscribed before Load, so that no outcome can be missed.
  _firstAd->Loaded.Subscribe(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  _firstAd->FailedToLoad.Subscribe(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  Note(traits.firstLoadRequested, _firstAd->AdUnitId());
  _firstAd->Load();
  if (const auto seconds = FirstAdTimeLimit()) {
    TimeoutManager::Instance()->CreateContext(traits.timeoutContext, *seconds);
    TimeoutManager::Instance()->StartListeningForTimeout(traits.timeoutContext, this,
                                                         &MultiFullScreenAd::FirstAdTimeout);
  }
}

void MultiFullScreenAd::FirstAdTimeout() {
  Note("First {0} timeout. Continue...", ToLower(traits.title));
  ContinueAfterFirstAd();
}

void MultiFullScreenAd::ContinueAfterFirstAd() {
  Note("Continue after first ad...");
  // All three triggers are dropped together, so the one that came first is the only one to act,
  // and later loads of this unit do not end up here.
  _firstAd->Loaded.Unsubscribe(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  _firstAd->FailedToLoad.Unsubscribe(this, &MultiFullScreenAd::ContinueAfterFirstAd);
  TimeoutManager::Instance()->StopListeningForTimeout(traits.timeoutContext, this, &MultiFullScreenAd::FirstAdTimeout);
  // This includes the first unit. Its own Load skips it when it is ready or, after a timeout,
  // still loading; after a failure it is tried again.
  Load();
}

void MultiFullScreenAd::Load() {
  if (DefersLoad()) return;
  for (const auto& unit : _adList) {
    Note(traits.loadRequested, unit->AdUnitId());
    unit->Load();
  }
}

void MultiFullScreenAd::Show(const std::string& adTag) {
  SelectAdByRevenue();
  if (!_selectedAd) return;
  Note(traits.showRequested, _selectedAd->AdUnitId());
  _selectedAd->Show(adTag);
}

void MultiFullScreenAd::OnClosed(bool completed) {
  // The reload is requested before the listeners hear of the close.
  if (LoadsAfterClose()) Load();
  Closed.Raise(completed);
}

void MultiFullScreenAd::SelectAdByRevenue() {
  LogAds();
  if (_adList.empty()) return Note("Empty selection, skip");

  std::vector<double> scores;
  for (const auto& unit : _adList) scores.push_back(Score(*unit));
  // Scores stand in list order, so the index finds the unit. Among equals the earliest wins, which
  // makes it the first unit while no revenue is known.
  _selectedAd = _adList[std::ranges::max_element(scores) - scores.begin()].get();

  const std::string& id = _selectedAd->AdUnitId();
  // The date is renewed only when the winner changes, so time adds up for a unit that keeps
  // winning.
  if (id != _lastSwitchedAd) {
    _lastSwitchedAd = id;
    _adSwitchDates[id] = The<Clock>().Now();
    Note("{0} switched to at: {1}", id, _adSwitchDates[id]);
  }
  Note("Current {0} switched to \"{1}\"", ToLower(traits.title), id);
}

// With an interval of 60, a last winner that pays 0.05 and was switched to 90 seconds ago scores
// 0.05 - 90 = -89.95 and loses to any unit at 0 or more. Once another has won, it is no longer the
// last winner, scores 0.05 again and can return at the next show. A lone unit still wins with a
// negative score.
double MultiFullScreenAd::Score(const UnitFullScreenAd& unit) const {
  const auto switched = _adSwitchDates.find(unit.AdUnitId());
  const double elapsed = switched == _adSwitchDates.end() ? 0 : (The<Clock>().Now() - switched->second).TotalSeconds();
  const std::optional<float> interval = ForceSwitchInterval();
  // Revenues are fractions of a dollar, so taking seconds off puts a unit last.
  const bool overdue = interval && unit.AdUnitId() == _lastSwitchedAd && elapsed >= *interval;
  const double score = unit.Revenue() - (overdue ? elapsed : 0);
  Note("{0} - rev: {1} - time passed: {2} - score: {3}", unit.AdUnitId(), unit.Revenue(), elapsed, score);
  return score;
}

void MultiFullScreenAd::LogAds() const {
  if (!_selectedAd) return Note("No current {0}!", traits.title);
  Note("Current {0} ad unit is {1}, ecpm: {2}", traits.title, _selectedAd->AdUnitId(), _selectedAd->Revenue());
  for (const auto& unit : _adList) Note("{0} {1}, ecpm: {2}", traits.title, unit->AdUnitId(), unit->Revenue());
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
