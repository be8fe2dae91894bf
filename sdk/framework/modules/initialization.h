#pragma once

#include <functional>
#include <string_view>

#include "sdk/framework/events/subject.h"

// The vocabulary of everything that starts asynchronously: modules, services, bridges and singletons.
namespace quorbit::OrteliaGames::inline Toolery {

enum class InitializationResult { Initialized, FailedToInitialize, Initializing, NotInitialized };

enum class FailureReason { Unknown, Disabled, Timeout, ThirdParty, NoInternet, InvalidConfig, InEditor, NoService };

inline bool IsFinal(InitializationResult result) { return result < InitializationResult::Initializing; }

using ResultCallback = std::function<void(InitializationResult)>;

class IAsyncInitialize {
 public:
  virtual ~IAsyncInitialize() = default;

  // Runs once there is a result, success or failure; at once if there is one already.
  virtual void WhenReady(ResultCallback callback) = 0;
};

class IInitializeHandler {
 public:
  virtual ~IInitializeHandler() = default;

  // The name of the class.
  virtual std::string_view PackageName() const = 0;
  virtual Subject<InitializationResult>& State() = 0;
  virtual Toolery::FailureReason FailureReason() const = 0;
  virtual double InitializationDuration() const = 0;
  virtual bool Ready() const = 0;
  virtual void Initialize() = 0;
};

// For a module that asks the player something while it starts.
class IUserResponseHandler {
 public:
  virtual ~IUserResponseHandler() = default;

  virtual double UserResponseDuration() const = 0;
};

}  // namespace quorbit::OrteliaGames::inline Toolery
