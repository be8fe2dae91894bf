#pragma once

#include <string>

#include "sdk/framework/modules/module.h"
#include "sdk/services/privacy/document_url.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {

class PrivacyPolicy;
class PrivacyPolicyView;

enum class RedirectMode { InGamePopup, OpenWebpage };

class PrivacyPolicyConfig : public ModuleConfig {
 public:
  static void Describe(Type<PrivacyPolicyConfig>& type);

  bool InternetRequired() const override { return ShouldShowInGamePopupConfig(); }
  bool ShouldShowInGamePopupConfig() const { return Mode == RedirectMode::InGamePopup; }

  HtmlUrl privacyPolicyURL;
  HtmlUrl termsAndConditionsURL;
  RedirectMode Mode = RedirectMode::InGamePopup;
  float fetchRequestTimeout = 2.5f;  // Real seconds, for both texts together.
  MarkdownUrl privacyPolicyTextFetchURL;
  MarkdownUrl termsAndConditionsTextFetchURL;
  // In Markdown. A fetched text takes the place of the packaged one.
  std::string privacyPolicyText;
  std::string termsAndConditionsText;
  TemplateRef portraitAsset;
  TemplateRef wideScreenAsset;
  bool _androidSystemBackButtonEnabled = true;
};

class PrivacyPolicyDebugger : public ModuleDebugger<PrivacyPolicyDebugger, PrivacyPolicy, PrivacyPolicyConfig> {
 protected:
  void InitializeOptionalParameters() override;
};

// Shows the privacy policy and the terms, in a popup or in the browser. For the popup it fetches their latest texts
// as it starts; a fetch that fails leaves the packaged text, and only running out of time fails the module.
class PrivacyPolicy : public Module<PrivacyPolicy, PrivacyPolicyConfig, PrivacyPolicyDebugger> {
 public:
  // These work whatever the module's state.
  static void DisplayPrivacyPolicy();
  static void DisplayTermsAndConditions();
  static void CloseActivePopup();

  static const std::string& PrivacyPolicyText() { return Config()->privacyPolicyText; }
  static const std::string& TermsAndConditionsText() { return Config()->termsAndConditionsText; }
  static const std::string& PrivacyPolicyURL() { return Config()->privacyPolicyURL; }
  static const std::string& TermsAndConditionsURL() { return Config()->termsAndConditionsURL; }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  static void Display(const std::string& url, std::string title, const std::string& text);

  void UseOfflineMode();
  Task FetchTexts();
  void OnTimeout();

  ResultCallback _initResult;
  TaskHandle _initRoutine;
  Handle<PrivacyPolicyView> _activeView;
};

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
