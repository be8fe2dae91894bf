/*
 * Runs a rating request from the first check to the dismissal. A saved refusal ends it at once;
 * otherwise the configuration chooses between spawning the game's own prompt and going straight to
 * the store's review flow. A player who agrees in the prompt joins that same store flow. The
 * dismissal callback is handed along, and whichever path ends the request calls it.
 */
#include "sdk/engagement/rating/wexley.h"

#include "engine/core/preferences.h"
#include "platform/review_manager.h"
#include "sdk/engagement/rating/rating_prompt.h"
#include "sdk/framework/managers/frame_task_manager.h"

namespace quorbit::OrteliaGames::WexleyModule {
namespace {

constexpr std::string_view kDontAskAgainKey = "DontAskAgain";

}  // namespace

void WexleyConfig::Describe(Type<WexleyConfig>& type) {
  type.Base<ModuleConfig>()
      .Field("promptAsset", &WexleyConfig::promptAsset)
      .Field("UseBiasedRequestIos", &WexleyConfig::UseBiasedRequestIos)
      .Field("UseBiasedRequestAndroid", &WexleyConfig::UseBiasedRequestAndroid)
      .Field("MinimumStarsRequired", &WexleyConfig::MinimumStarsRequired);
}

void WexleyDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  AddRequiredView<bool>("DontAskAgain", &Wexley::DontAskAgain);
}

void WexleyDebugger::InitializeOptionalParameters() {
  // This makes a real request, so a saved refusal ends it without any prompt.
  AddOptionalButton("RequestJudgement",
                    [] { Wexley::RequestJudgement([] { Module().Logger().Debug("Judgement Dismissed"); }); });
  AddOptionalView<bool>("UseBiasedRequest", [] { return ModuleConfig()->UseBiasedRequest(); });
  AddOptionalView<int>("MinimumStarsRequired", [] { return ModuleConfig()->MinimumStarsRequired; });
}

bool Wexley::DontAskAgain() { return The<Preferences>().GetInt(kDontAskAgainKey) != 0; }
void Wexley::SetDontAskAgain(bool value) { The<Preferences>().SetInt(kDontAskAgainKey, value); }

void Wexley::RequestJudgement(std::function<void()> onDismiss) {
  const auto dismiss = [onDismiss = std::move(onDismiss)] {
    // An empty std::function throws when called, and the callback is optional, hence the test.
    if (onDismiss) Guard("the end of a rating request", onDismiss);
  };
  if (DontAskAgain()) return dismiss();
  // Without a configuration there is no prompt to spawn, so the request goes directly to the
  // store.
  if (Config() && Config()->UseBiasedRequest()) return BiasedRequest(dismiss);
  FrameTasks::Start(DirectRequest(dismiss));
}

void Wexley::BiasedRequest(const std::function<void()>& onDismiss) {
  const Handle<SceneObject> prompt = The<Resources>().Spawn(Config()->promptAsset);
  // Were it to go with its scene, the request would never end.
  prompt->KeepAcrossScenes();
  // The answer comes after this method has returned, so the lambda holds its own copies of the
  // handle and the callback.
  prompt->Get<RatingPromptBase>().AskForRating([prompt, onDismiss](UserResponse response) {
    prompt->Destroy();
    if (response == UserResponse::WillRate) {
      FrameTasks::Start(DirectRequest(onDismiss));
      // DirectRequest now owns the dismissal; falling through would run it a second time.
      return;
    }
    onDismiss();
    if (response == UserResponse::DontAskMeAgain) SetDontAskAgain(true);
  });
}

// The callback is taken by value because the coroutine outlives the caller's argument while it
// waits.
Task Wexley::DirectRequest(std::function<void()> onDismiss) {
  IReviewManager& store = The<IReviewManager>();
  ReviewErrorCode code = co_await store.RequestReviewFlow();
  // The launch needs a successful request. `code` ends up holding the result of the last step that
  // ran.
  if (code == ReviewErrorCode::NoError) code = co_await store.LaunchReviewFlow();
  onDismiss();
  if (code != ReviewErrorCode::NoError) Instance().Logger().Error(ToText(code));
}

}  // namespace quorbit::OrteliaGames::WexleyModule
