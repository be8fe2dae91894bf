#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/ads/ad_records.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// One ad format, as a mediation service offers it and as the module's fronts pass it on. Events are raised on the main
// thread.
class IAd {
 public:
  virtual ~IAd() = default;

  virtual bool Enabled() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool IsLoading() const = 0;
  virtual bool IsShowing() const = 0;

  // The current ad, the last impression and the last failure. Each may be null.
  virtual AdDTO::Ptr Data() const = 0;
  virtual AdRevenueDTO::Ptr RevenueData() const = 0;
  virtual AdErrorDTO::Ptr ErrorData() const = 0;

  virtual void Initialize() = 0;
  // Ends in one Loaded or one FailedToLoad.
  virtual void Load() = 0;
  // The tag names the placement, and is empty for none.
  virtual void Show(const std::string& adTag) = 0;

  Event<> FailedToLoad;
  Event<> Loaded;
  Event<> LoadedStatusChanged;
  // Null from a service that keeps no records.
  Event<AdDTO::Ptr> Shown;
  Event<> Clicked;
  Event<AdDTO::Ptr> AdDataObtained;
  // Once for each paid impression.
  Event<AdDTO::Ptr, AdRevenueDTO::Ptr> RevenueDataObtained;
  Event<AdDTO::Ptr, AdErrorDTO::Ptr> ErrorDataObtained;
};

class IAdFullScreen : public IAd {
 public:
  Event<> FailedToShow;
  // For a rewarded video, whether the reward was earned.
  Event<bool> Closed;
};

// An ad that sits inside the game's screen.
class IAdPartialScreen : public IAd {
 public:
  virtual bool IsDestroyed() const = 0;
  virtual void Hide() = 0;
  // A later Load makes a new view.
  virtual void Destroy() = 0;

  Event<> Hidden;
  Event<> Destroyed;
};

// An ad that keeps a distance between its shows.
class IAdCapHandler {
 public:
  virtual ~IAdCapHandler() = default;

  bool IsCapped() const { return Cooldown() > 0; }
  // Seconds until NextShowTime; negative once that has passed.
  virtual double Cooldown() const = 0;
  virtual DateTime NextShowTime() const = 0;
  virtual void SetNextShowTime(DateTime utc) = 0;

  // A show failed while the cap was running.
  Event<> Capped;
};

class IAdLoadRetryHandler {
 public:
  // Retries since the last successful load.
  int RetryAttempt = 0;

 protected:
  ~IAdLoadRetryHandler() = default;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
