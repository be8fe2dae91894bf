#pragma once

#include <functional>

#include "sdk/framework/modules/module.h"

namespace quorbit::OrteliaGames::WexleyModule {

class Wexley;

class WexleyConfig : public ModuleConfig {
 public:
  static void Describe(Type<WexleyConfig>& type);

  bool InternetRequired() const override { return true; }
  // Whether the game's own prompt comes before the store's.
  bool UseBiasedRequest() const { return UseBiasedRequestAndroid; }

  TemplateRef promptAsset;  // Its root has a RatingPromptBase.
  bool UseBiasedRequestIos = false;
  bool UseBiasedRequestAndroid = false;
  int MinimumStarsRequired = 4;
};

class WexleyDebugger : public ModuleDebugger<WexleyDebugger, Wexley, WexleyConfig> {
 protected:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;
};

// Asks the player to rate the game in the store.
class Wexley : public Module<Wexley, WexleyConfig, WexleyDebugger> {
 public:
  // Works whatever the module's state. `onDismiss` runs once when the request is over, whatever happened.
  static void RequestJudgement(std::function<void()> onDismiss = {});

  static bool DontAskAgain();
  static void SetDontAskAgain(bool value);

 protected:
  void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }

 private:
  static void BiasedRequest(const std::function<void()>& onDismiss);
  static Task DirectRequest(std::function<void()> onDismiss);
};

}  // namespace quorbit::OrteliaGames::WexleyModule
