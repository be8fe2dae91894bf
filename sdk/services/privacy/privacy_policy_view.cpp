#include "sdk/services/privacy/privacy_policy_view.h"

#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/services/privacy/privacy_policy.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {
namespace {

constexpr std::string_view kUiName = kTypeName<PrivacyPolicyView>;

struct PolicyViewEvents {
  Event<> closing;
};

}  // namespace

void PrivacyPolicyView::Describe(Type<PrivacyPolicyView>& type) {
  type.Field("title", &PrivacyPolicyView::title)
      .Field("markdownRenderer", &PrivacyPolicyView::markdownRenderer)
      .Field("closeButton", &PrivacyPolicyView::closeButton)
      .Field("animator", &PrivacyPolicyView::animator)
      .Handler("OnClosed", &PrivacyPolicyView::OnClosed);
}

Event<>& PrivacyPolicyView::OnClosing() { return The<PolicyViewEvents>().closing; }

void PrivacyPolicyView::OnCreate() {
  closeButton->onTap.Subscribe(this, &PrivacyPolicyView::Close);
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Subscribe(this, &PrivacyPolicyView::OnBackKey);
  GlobalEventsManager::SetActiveUI(std::string(kUiName));
}

void PrivacyPolicyView::Close() {
  if (GlobalEventsManager::ActiveUI() == kUiName) GlobalEventsManager::SetActiveUI("");
  closeButton->onTap.Unsubscribe(this, &PrivacyPolicyView::Close);
  animator->SetTrigger("close");
  OnClosing().Raise();
}

void PrivacyPolicyView::OnBackKey(const std::string& activeUi) {
  if (activeUi == kUiName && PrivacyPolicy::Config()->_androidSystemBackButtonEnabled) Close();
}

void PrivacyPolicyView::OnClosed() {
  GlobalEventsManager::OnSystemBackButtonClickedOnAndroid().Unsubscribe(this, &PrivacyPolicyView::OnBackKey);
  Owner().Destroy();
}

void PrivacyPolicyLinks::Describe(Type<PrivacyPolicyLinks>& type) {
  type.Handler("DisplayPrivacyPolicy", &PrivacyPolicyLinks::DisplayPrivacyPolicy)
      .Handler("DisplayTermsAndConditions", &PrivacyPolicyLinks::DisplayTermsAndConditions);
}

void PrivacyPolicyLinks::DisplayPrivacyPolicy() { PrivacyPolicy::DisplayPrivacyPolicy(); }

void PrivacyPolicyLinks::DisplayTermsAndConditions() { PrivacyPolicy::DisplayTermsAndConditions(); }

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
