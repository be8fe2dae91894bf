#include "sdk/services/privacy/privacy_policy.h"

#include "engine/net/http.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/managers/timeout_manager.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {
namespace {

constexpr std::string_view kTimeoutContext = "PrivacyPolicy";

using Request = std::optional<Future<HttpResponse>>;

Request Send(const std::string& url) { return IsBlank(url) ? Request() : The<Http>().Get(url); }

Task Receive(Request request, std::string_view document, std::string& text, ILog& log) {
  if (!request) {
    if (text.empty()) co_return log.Error(Format("{0} URL is invalid", document));
    co_return log.Warn(Format("{0} URL is invalid, using default text", document));
  }
  co_await request->Done();
  if (request->Failed() || !request->Get().IsSuccess())
    co_return log.Error(Format("{0} couldn't be fetched", document));
  text = request->Get().body;
}

}  // namespace

void PrivacyPolicyConfig::Describe(Type<PrivacyPolicyConfig>& type) {
  type.Base<ModuleConfig>()
      .Field("privacyPolicyURL", &PrivacyPolicyConfig::privacyPolicyURL)
      .Field("termsAndConditionsURL", &PrivacyPolicyConfig::termsAndConditionsURL)
      .Field("Mode", &PrivacyPolicyConfig::Mode)
      .Field("fetchRequestTimeout", &PrivacyPolicyConfig::fetchRequestTimeout)
      .Field("privacyPolicyTextFetchURL", &PrivacyPolicyConfig::privacyPolicyTextFetchURL)
      .Field("termsAndConditionsTextFetchURL", &PrivacyPolicyConfig::termsAndConditionsTextFetchURL)
      .Field("privacyPolicyText", &PrivacyPolicyConfig::privacyPolicyText)
      .Field("termsAndConditionsText", &PrivacyPolicyConfig::termsAndConditionsText)
      .Field("portraitAsset", &PrivacyPolicyConfig::portraitAsset)
      .Field("wideScreenAsset", &PrivacyPolicyConfig::wideScreenAsset)
      .Field("_androidSystemBackButtonEnabled", &PrivacyPolicyConfig::_androidSystemBackButtonEnabled);
}

void PrivacyPolicyDebugger::InitializeOptionalParameters() {}

void PrivacyPolicy::OnInitialize(ResultCallback setResult) {
  _initResult = std::move(setResult);
  if (Config()->Mode == RedirectMode::OpenWebpage) return UseOfflineMode();
  TimeoutManager::Instance()->CreateContext(kTimeoutContext, Config()->fetchRequestTimeout);
  _initRoutine = FrameTasks::Start(FetchTexts());
}

void PrivacyPolicy::UseOfflineMode() {
  Logger().Info("Using Offline mode");
  PrivacyPolicyConfig& config = *Config();
  if (config.privacyPolicyText.empty()) {
    config.privacyPolicyText =
        "WARNING: YOU ARE IN OFFLINE MODE AND\nNO PRIVACY POLICY TEXT FOUND IN CONFIG\nPLEASE ENTER PP TEXT";
  }
  if (config.termsAndConditionsText.empty()) {
    config.termsAndConditionsText =
        "WARNING: YOU ARE IN OFFLINE MODE AND\nNO TERMS AND CONDITIONS TEXT FOUND IN CONFIG\nPLEASE ENTER TC TEXT";
  }
  _initResult(InitializationResult::Initialized);
}

Task PrivacyPolicy::FetchTexts() {
  TimeoutManager::Instance()->StartListeningForTimeout(kTimeoutContext, this, &PrivacyPolicy::OnTimeout);
  PrivacyPolicyConfig& config = *Config();
  const Request policy = Send(config.privacyPolicyTextFetchURL);
  const Request terms = Send(config.termsAndConditionsTextFetchURL);
  co_await Receive(policy, "Privacy Policy", config.privacyPolicyText, Logger());
  co_await Receive(terms, "Terms and conditions", config.termsAndConditionsText, Logger());
  TimeoutManager::Instance()->StopListeningForTimeout(kTimeoutContext, this, &PrivacyPolicy::OnTimeout);
  _initResult(InitializationResult::Initialized);
}

void PrivacyPolicy::OnTimeout() {
  FrameTasks::Stop(_initRoutine);
  Fail(FailureReason::Timeout);
}

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
