#pragma once

#include <optional>
#include <vector>

#include "sdk/framework/modules/initialization.h"

namespace quorbit::OrteliaGames::inline Toolery {

// The When operations: callbacks that run once, in the order they came, as soon as the result they want is there.
// One that throws is reported and does not hold up the rest.
class ResultWaiters : public virtual IAsyncInitialize {
 public:
  void WhenReady(ResultCallback callback) override;
  // Each of these waits on across the other result, so a success after an offline retry is still heard.
  void WhenInitialized(std::function<void()> callback);
  void WhenFailedToInitialize(std::function<void()> callback);

 protected:
  // Empty while there is no result.
  virtual std::optional<InitializationResult> FinalResult() const = 0;

  void RunWaiters();

 private:
  struct Waiter {
    std::optional<InitializationResult> wanted;
    ResultCallback callback;
  };

  bool IsDue(const Waiter& waiter) const;
  void Add(Waiter waiter);
  void Run(const Waiter& waiter) const;

  std::vector<Waiter> waiters;
};

}  // namespace quorbit::OrteliaGames::inline Toolery
