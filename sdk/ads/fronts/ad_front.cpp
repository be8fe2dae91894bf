/*
 * Relays between the game and the ad of the current mediation service. Calls go down through
 * Target, which is looked up afresh each time, once the refusal checks have passed; events come up
 * through the subscriptions that Initialize makes in Listen. A failed load schedules another Load,
 * and RetryAttempt carries the length of the run of failures from one to the next.
 */
#include "sdk/ads/fronts/ad_front.h"

#include <algorithm>

#include "sdk/ads/halvane.h"
#include "sdk/ads/halvane_store.h"
#include "sdk/ads/halvane_utility.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/managers/internet_connection_manager.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

// The wait doubles with each failure, up to 64 seconds.
constexpr int kMaxRetryExponent = 6;

}  // namespace

template <class Interface>
Interface* AdFront<Interface>::Target() const {
  return Halvane::Service() ? TargetIn(*Halvane::Service()) : nullptr;
}

template <class Interface>
bool AdFront<Interface>::Enabled() const {
  // Ask gives false for a null target, so a true answer also proves that Target is not null.
  // Initialize, Load and Show dereference it on the strength of this check.
  return Halvane::Instance().Ready() && Ask(&IAd::Enabled);
}

template <class Interface>
bool AdFront<Interface>::Refuses(bool condition, std::string_view state) const {
  // The label and state form one sentence, such as "Banner is already loaded".
  if (condition) Halvane::Log().Info(Format("{0} is {1}", traits.label, state));
  return condition;
}

template <class Interface>
void AdFront<Interface>::Initialize() {
  if (!RefusesAsDisabled()) Listen(*Target());
}

template <class Interface>
void AdFront<Interface>::Load() {
  if (!RefusesAsDisabled() && !Refuses(IsLoaded(), "already loaded")) Target()->Load();
}

template <class Interface>
void AdFront<Interface>::Show(const std::string& adTag) {
  if (!RefusesShow()) Target()->Show(adTag);
}

template <class Interface>
void AdFront<Interface>::Listen(Interface& ad) {
  ad.Loaded.Subscribe(this, &AdFront::OnLoaded);
  ad.FailedToLoad.Subscribe(this, &AdFront::OnFailedToLoad);
  ad.Shown.Subscribe(this, &AdFront::OnShown);
  Forward(ad.Clicked, this->Clicked);
  Forward(ad.LoadedStatusChanged, this->LoadedStatusChanged);
  ad.AdDataObtained.Subscribe(this, &AdFront::OnAdData);
  ad.ErrorDataObtained.Subscribe(this, &AdFront::OnErrorData);
  ad.RevenueDataObtained.Subscribe(this, &AdFront::OnRevenueData);
}

template <class Interface>
void AdFront<Interface>::OnLoaded() {
  this->Loaded.Raise();
  // Ends the run of failures, so the next one waits 2 seconds again.
  RetryAttempt = 0;
}

template <class Interface>
void AdFront<Interface>::OnFailedToLoad() {
  this->FailedToLoad.Raise();
  // The module loads again when the network returns.
  if (!InternetConnectionManager::IsOnline()) return;

  // The counter rises before the shift: the first failure waits 2 seconds, the second 4, and the
  // sixth and later ones 64. Failures while offline return earlier and do not count.
  const int delay = 1 << std::clamp(++RetryAttempt, 0, kMaxRetryExponent);
  Halvane::Log().DebugFormat("Retrying to load {0} in {1} seconds", traits.typeName, delay);
  // The retry goes through the front's own Load, so its refusals apply again when the wait ends,
  // and an ad that has loaded meanwhile is not requested twice.
  if (FrameTaskManager::Instance()) FrameTasks::Start(CallAfter(RealSeconds(delay), [this] { Load(); }));
}

template <class Interface>
void AdFront<Interface>::OnAdData(const AdDTO::Ptr& ad) {
  // A null ad is not reported, but listeners still get the event.
  if (ad) HalvaneUtility::SendAdData(*ad);
  this->AdDataObtained.Raise(ad);
}

template <class Interface>
void AdFront<Interface>::OnErrorData(const AdDTO::Ptr& ad, const AdErrorDTO::Ptr& error) {
  this->ErrorDataObtained.Raise(ad, error);
  if (ad && error) HalvaneUtility::SendAdErrorData(*ad, *error);
}

template <class Interface>
void AdFront<Interface>::OnRevenueData(const AdDTO::Ptr& ad, const AdRevenueDTO::Ptr& revenue) {
  this->RevenueDataObtained.Raise(ad, revenue);
  // Adds one for each revenue event, even one with null data, because the null check comes
  // afterwards.
  if (const char* key = traits.impressionCountKey)
    HalvaneStore::Open().Set(key, HalvaneStore::Open().Get<int>(key) + 1);
  if (!ad || !revenue) return;
  const HalvaneConfig& config = *Halvane::Config();
  HalvaneUtility::ProcessAndSendRevenueData(*ad, *revenue, config.*traits.ecpmThresholds,
                                            config.*traits.cumulativeRevenueThresholds,
                                            config.*traits.customRevenueEvents);
}

// The member definitions are visible only in this file, so a front over another interface would
// need its own instantiation here.
template class AdFront<IAdFullScreen>;
template class AdFront<IAdPartialScreen>;

}  // namespace quorbit::OrteliaGames::HalvaneModule
