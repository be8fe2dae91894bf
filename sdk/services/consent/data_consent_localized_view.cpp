/*
 * Loads the texts of the consent popup for the current language, builds the consent paragraph with
 * its two links, and applies the language's font. A change of language fetches the patterns first
 * and then composes the paragraph from them. A bad pattern is logged and does not stop the popup.
 */
#include "sdk/services/consent/data_consent_localized_view.h"

#include "engine/scene/application.h"
#include "sdk/services/consent/data_usage_consent_manager.h"

namespace quorbit::OrteliaGames::DataUsageConsent {
namespace {

ILog& ConsentLog() { return DataUsageConsentManager::Instance().Logger(); }

// Throws for a placeholder that has no argument, which Format would leave standing.
std::string FormatWhole(const std::string& pattern, const auto&... arguments) {
  // Tries the pattern with 0 for each argument, so that a brace inside a real argument is not
  // taken for a leftover placeholder. With two arguments, "{0} and {2}" becomes "0 and {2}", and
  // the remaining brace makes it throw. Escaped "{{" pairs are removed beforehand for the same
  // reason.
  if (Format(ReplaceAll(pattern, "{{", ""), (void(arguments), 0)...).find('{') != std::string::npos) {
    throw Error("a placeholder has no argument");
  }
  return Format(pattern, arguments...);
}

}  // namespace

void DataConsentLocalizedView::Describe(Type<DataConsentLocalizedView>& type) {
  type.Base<LocalizedViewBase>()
      .Field("dataStore", &DataConsentLocalizedView::dataStore)
      .Field("ThanksForDownloadingText", &DataConsentLocalizedView::ThanksForDownloadingText)
      .Field("DataConsentCheckText", &DataConsentLocalizedView::DataConsentCheckText)
      .Field("ConfirmAndPlayText", &DataConsentLocalizedView::ConfirmAndPlayText);
}

// The store and the consent text are required and throw when missing. The other two texts only
// cause a warning, which is why later code tests them before use.
void DataConsentLocalizedView::CheckContent() const {
  LocalizedViewBase::CheckContent();
  if (!dataStore) throw Error("dataStore is needed for localization, cannot be null.");
  if (!ThanksForDownloadingText) ConsentLog().Warn("ThanksForDownloadingText is null.");
  if (!ConfirmAndPlayText) ConsentLog().Warn("ConfirmAndPlayText is null.");
  if (!DataConsentCheckText) throw Error("DataConsentCheckText is needed for localization, cannot be null.");
}

void DataConsentLocalizedView::Initialize() {
  helper = std::make_unique<Localization::BasicLocalizeHelper>(dataStore);
  // The localizer is a bare pointer to the object that helper owns, so it must not be used after
  // helper is reset.
  localizer = helper.get();
  localizer->InitializeDefault();
}

void DataConsentLocalizedView::OnLanguageChange() {
  const bool native = DataUsageConsentManager::Config()->UseNativeTexts;
  if (ThanksForDownloadingText) {
    // Filled here too, or a change of language while the popup is open would show the bare placeholder.
    ThanksForDownloadingText->text =
        Format(localizer->Get("ThanksForDownloading", ""), The<Application>().Config().productName);
  }
  if (ConfirmAndPlayText) ConfirmAndPlayText->text = localizer->Get(native ? "OK" : "ConfirmAndPlay", "");
  dataConsentCheckMainText = localizer->Get("DataConsentCheck", "");
  dataConsentCheckPpPart = localizer->Get("DataConsentCheckPP", "");
  dataConsentCheckTosPart = localizer->Get("DataConsentCheckToS", "");
  dataConsentParagraph = localizer->Get("DataConsentParagraph", "");
  // Must be fetched again on each change, because ComposeConsentText overwrites this pattern with
  // the finished text, which has no placeholders left to fill.
  dataConsentParagraphNew = localizer->Get("NativeConsentParagraph", "");
  ComposeConsentText(native);
}

void DataConsentLocalizedView::ComposeConsentText(bool useNativeTexts) {
  // If one of these four texts is missing, the label keeps what it showed before and no
  // half-filled paragraph appears.
  if (dataConsentCheckMainText.empty() || dataConsentCheckPpPart.empty() || dataConsentCheckTosPart.empty() ||
      dataConsentParagraph.empty())
    return;

  const ApplicationConfig& application = The<Application>().Config();
  // The first argument becomes the link's id and the second the words the player sees. The ids
  // "privacy" and "terms" are what tell the two links apart, so they stay the same in every
  // language.
  const std::string privacy = Format(highlightFormat, "privacy", dataConsentCheckPpPart);
  const std::string terms = Format(highlightFormat, "terms", dataConsentCheckTosPart);
  try {
    // The two wordings number their placeholders differently. The native one has {0} product, {1}
    // privacy and {2} terms. The other has {0} privacy, {1} terms, {2} company and {3} age.
    // Translators' patterns must keep to these orders.
    dataConsentParagraphNew = FormatWhole(dataConsentParagraphNew, application.productName, privacy, terms);
    DataConsentCheckText->text =
        useNativeTexts ? dataConsentParagraphNew
                       : FormatWhole(dataConsentParagraph + "\n\n" + dataConsentCheckMainText, privacy, terms,
                                     application.companyName, DataUsageConsentManager::Config()->AgeRestriction);
  } catch (const Error&) {
    ConsentLog().Fatal("Format error in: " + dataConsentCheckMainText, std::current_exception());
  }
}

void DataConsentLocalizedView::OnFontChange(const Localization::SerializedFontData& fontData) {
  // Checked before the loop because FontMaterial is dereferenced there. An unusable font leaves
  // the present one on all the texts.
  if (!fontData.IsUsable()) return ConsentLog().Error("FontAsset or Material is null");
  for (const Handle<Text> text : {ThanksForDownloadingText, DataConsentCheckText, ConfirmAndPlayText}) {
    if (!text) continue;
    text->font = fontData.FontAsset;
    text->weight = *fontData.FontMaterial;
  }
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent
