/*
 * Fills the language panel with one row for each configured language and keeps the tick, the
 * game's texts, the SDK's language and the saved choice in step. A tap on a row and the check of
 * the current language both end in LanguageControls::SetLanguage, which walks the rows and applies
 * the language at the row that matches. The rows therefore have to exist first: OnStart builds
 * them before its own check, and an earlier check does nothing. Each row looks up its flag through
 * the panel's singleton.
 */
#include "game/screens/language/language_controls.h"

#include <array>
#include <utility>

#include "engine/core/preferences.h"
#include "engine/text/localization.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/settings.h"
#include "game/startup/system_language.h"
#include "sdk/engagement/localization/lingova.h"

namespace quorbit {
namespace {

// Several names share a code ("Polish" and "Polski" both give "pl"), so a code does not lead back
// to one name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kLanguageCodes = {{
    {"German", "de"},
    {"Vietnamese", "vi"},
    {"English", "en"},
    {"Hebrew", "he"},
    {"Russian", "ru"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Urdu", "ur"},
    {"French", "fr"},
    {"Chinese", "zh"},
    {"Hungarian", "hu"},
    {"Japanese", "ja"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Korean", "ko"},
    {"Malay", "ms"},
    {"Dutch", "nl"},
    {"Spanish", "es"},
    {"Turkish", "tr"},
    {"Indonesian", "id"},
    {"Arabic", "ar"},
    {"Taiwanese", "zh-TW"},
    {"Portuguese", "pt"},
    {"Italian", "it"},
    {"Hindi", "hi"},
    {"Greek", "el"},
    // The game's language files are named so.
    {"Hindu", "hi"},
    {"Polski", "pl"},
    {"PortugueseBrazil", "pt"},
}};

constexpr std::string_view kSelectedLanguageKey = "SelectedLanguageByUser";
// Saved in place of the name when the chosen language is also the phone's.
constexpr std::string_view kPhoneLanguage = "Default";
// Shown on a row whose language has an empty Original.
constexpr std::string_view kFallbackName = "English";

}  // namespace

std::optional<std::string> LanguageControls::GetLanguageCode(std::string_view languageName) {
  for (const auto& [name, code] : kLanguageCodes) {
    if (name == languageName) return std::string(code);
  }
  return std::nullopt;
}

void LanguageControls::Describe(Type<LanguageControls>& type) {
  type.Field("scrollView", &LanguageControls::scrollView)
      .Field("scrollBar", &LanguageControls::scrollBar)
      .Field("scrollContent", &LanguageControls::scrollContent)
      .Field("languageScrollItem", &LanguageControls::languageScrollItem)
      .Field("flags", &LanguageControls::flags)
      .Handler("CheckCurrentLanguage", &LanguageControls::CheckCurrentLanguage)
      .Handler("UpdateScrollBar", &LanguageControls::UpdateScrollBar)
      .Handler("UpdateScrollView", &LanguageControls::UpdateScrollView);
}

void LanguageControls::OnStart() {
  languageItemList.clear();
  // Set before the check below, which returns at once while this is false.
  started = true;
  FetchLanguagePanel();
  CheckCurrentLanguage();
  if (scrollBar) scrollBar->onChange.Subscribe(this, &LanguageControls::UpdateScrollView);
  if (scrollView) scrollView->onScroll.Subscribe(this, &LanguageControls::UpdateScrollBar);
}

void LanguageControls::OnEnable() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // Before OnStart has made the rows this returns without effect, and OnStart then makes the check
  // itself.
  CheckCurrentLanguage();
}

void LanguageControls::UpdateScrollView(float value) {
  if (scrollView) scrollView->SetNormalizedPosition(kVertical, value);
}

void LanguageControls::UpdateScrollBar(Vec2 position) {
  // Set silently, so that the bar's onChange does not call UpdateScrollView and move the view that
  // is just reporting its position.
  if (scrollBar) scrollBar->SetValueSilently(position.y);
}

void LanguageControls::FetchLanguagePanel() {
  const Handle<AppManager> manager = AppManager::Instance();
  if (!manager || !manager->Config) return;
  for (const Language& language : manager->Config->Translate.Languages) AddLanguageItem(language);
}

void LanguageControls::AddLanguageItem(const Language& language) {
  if (!scrollContent || !languageScrollItem) return;
  try {
    SceneObject& row = The<Resources>().Spawn(languageScrollItem, scrollContent.Get());
    auto* item = row.Find<LanguageItemControls>();
    // A template without LanguageItemControls cannot serve as a row, so the spawned object is
    // removed again.
    if (!item) {
      row.Destroy();
      return;
    }
    item->SetLanguageItem(language);
    languageItemList.emplace_back(item);
  } catch (const std::exception& error) {
    // One row that cannot be made leaves the others.
    LogWarning("The language row of {0} was left out: {1}", language.Name, error.what());
  }
}

void LanguageControls::CheckCurrentLanguage() {
  if (!started) return;
  const std::string& current = The<Localization>().CurrentLanguage();
  const Handle<AppManager> manager = AppManager::Instance();
  if (manager && manager->Config) {
    for (const Language& language : manager->Config->Translate.Languages) {
      // Goes through SetLanguage as a tap does, so the texts, the SDK and the saved choice are set
      // again, not only the tick.
      if (language.Name == current) return SetLanguage(language);
    }
  }
  // No configured language has the current name; an empty Language equals no named row, so this
  // clears the ticks.
  SetLanguage(Language{});
}

void LanguageControls::SetLanguage(const Language& language) {
  for (const Handle<LanguageItemControls>& item : languageItemList) {
    if (!item) continue;
    if (!(item->Item() == language)) {
      item->ResetSelectedLanguage();
      continue;
    }
    item->SetSelectedLanguage();
    The<Localization>().SetLanguage(language.Name);
    // A name without a code leaves the SDK's language as it was; the game's own texts have already
    // changed.
    if (const auto code = GetLanguageCode(language.Name)) {
      OrteliaGames::Localization::Lingova::Instance()->ChangeLanguageByCode(*code);
    }
    SettingsManager::Instance()->SetCurrentLanguageText();
    // On a phone set to French, choosing French saves "Default" and choosing German saves
    // "German".
    The<Preferences>().SetString(kSelectedLanguageKey,
                                 SystemLanguage() == language.Name ? std::string(kPhoneLanguage) : language.Name);
  }
}

// The pictures are named by path: for "French" the folder, a slash and "French", compared exactly.
// The pointer leads into flags, so it holds only while that list is unchanged.
const PictureRef* LanguageControls::FlagOf(const std::string& languageName) const {
  const std::string wanted = std::string(AppConstants::FolderLanguagesSprite) + "/" + languageName;
  for (const PictureRef& picture : flags) {
    if (picture.name == wanted) return &picture;
  }
  return nullptr;
}

void LanguageItemControls::Describe(Type<LanguageItemControls>& type) {
  type.Field("flag", &LanguageItemControls::flag)
      .Field("languageText", &LanguageItemControls::languageText)
      .Field("tickImage", &LanguageItemControls::tickImage)
      .Handler("OnClick", &LanguageItemControls::OnClick);
}

void LanguageItemControls::SetLanguageItem(const Language& language) {
  // The text engine shapes and orders right-to-left names itself.
  if (languageText) languageText->text = language.Original;
  // FillSprite reads the name from here, so this comes before it.
  LanguageItem = language;
  FillSprite();
  if (languageText && languageText->text.empty()) languageText->text = kFallbackName;
}

void LanguageItemControls::FillSprite() {
  if (!flag) return;
  const PictureRef* picture =
      LanguageControls::IsCreated() ? LanguageControls::Instance()->FlagOf(LanguageItem.Name) : nullptr;
  // Without a picture the whole flag object is hidden, so an earlier language's flag cannot stay
  // in view.
  flag->Owner().SetActive(picture != nullptr);
  if (picture) flag->art = *picture;
}

void LanguageItemControls::SetSelectedLanguage() {
  if (tickImage) tickImage->SetActive(true);
  if (languageText) languageText->tint = kSelectedColor;
}

void LanguageItemControls::ResetSelectedLanguage() {
  if (languageText) languageText->tint = kNameColor;
  if (tickImage) tickImage->SetActive(false);
}

void LanguageItemControls::OnClick() { LanguageControls::Instance()->SetLanguage(LanguageItem); }

}  // namespace quorbit
