#pragma once

#include "sdk/framework/modules/result_waiters.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit::OrteliaGames::inline Toolery {

// A start without configuration, logs or retry, whose first result is the one that the When operations hear.
// Until then the state reads FailedToInitialize, so ask IsReady first.
class OneShotStart : public ResultWaiters {
 public:
  bool IsReady() const { return ready; }

  // A second call runs the start again.
  void Initialize() {
    OnInitialize([this](InitializationResult result) { SetState(result); });
  }

 protected:
  virtual void OnInitialize(ResultCallback setResult) = 0;
  virtual void OnLaterResult(InitializationResult) {}

  Subject<InitializationResult> state{InitializationResult::FailedToInitialize};

 private:
  std::optional<InitializationResult> FinalResult() const override {
    return ready ? std::optional(state.Value()) : std::nullopt;
  }

  void SetState(InitializationResult result) {
    if (std::exchange(ready, true)) return OnLaterResult(result);
    state.Set(result);
    RunWaiters();
  }

  bool ready = false;
};

// Later results are ignored.
template <class T>
class AsyncSingleton : public Singleton<T>, public OneShotStart {
 public:
  InitializationResult State() const { return state; }
};

// Later results reach the subscribers of State.
template <class T>
class AsyncSingletonBehaviour : public SingletonBehaviour<T>, public OneShotStart {
 public:
  Subject<InitializationResult>& State() { return state; }

 private:
  void OnLaterResult(InitializationResult result) override { state.Set(result); }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
