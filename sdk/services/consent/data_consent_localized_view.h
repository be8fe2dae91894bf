/*
 * Declares the view that composes the consent popup's texts. It keeps the fetched pieces as
 * members, so that OnLanguageChange can fill them and ComposeConsentText can join them.
 */
#pragma once

#include <memory>

#include "sdk/engagement/localization/localized_view.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// Fills the texts of the consent popup in the player's language, with links for DetailedConsentView to follow.
class DataConsentLocalizedView : public Localization::LocalizedViewBase {
 public:
  // {0} is the link's id and {1} the visible words.
  static constexpr std::string_view highlightFormat = "<link=\"{0}\"><color=#00C000><b>{1}</b></color></link>";

  static void Describe(Type<DataConsentLocalizedView>& type);
  void CheckContent() const override;

 protected:
  void Initialize() override;
  void OnLanguageChange() override;
  void OnFontChange(const Localization::SerializedFontData& fontData) override;

 private:
  void ComposeConsentText(bool useNativeTexts);

  Handle<Localization::BaseDataStore> dataStore;
  Handle<Text> ThanksForDownloadingText;
  Handle<Text> DataConsentCheckText;
  Handle<Text> ConfirmAndPlayText;

  // Owns the localizer that the base class uses, and is made in Initialize.
  std::unique_ptr<Localization::BasicLocalizeHelper> helper;
  std::string dataConsentCheckMainText;
  std::string dataConsentParagraph;
  // Holds the pattern after fetching and the finished text after composing.
  std::string dataConsentParagraphNew;
  std::string dataConsentCheckPpPart = "Privacy Policy";
  std::string dataConsentCheckTosPart = "Terms of Service";
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
