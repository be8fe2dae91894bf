/*
 * Binds the text elements, images and font of a screen to translation keys and refreshes them when
 * the language changes. Enabling a view sets up its bindings once, subscribes it to the language
 * event and shows the current language straight away. Each key has a subject holding its latest
 * text; a language change sets the subjects, whose handlers write to the screen, and the font is
 * dealt with after that.
 */
#include "sdk/engagement/localization/localized_view.h"

#include <algorithm>

#include "sdk/engagement/localization/lingova.h"

namespace quorbit::OrteliaGames::Localization {

void LocalizedViewBase::Describe(Type<LocalizedViewBase>& type) {
  type.Field("overridenSpecialFontData", &LocalizedViewBase::overridenSpecialFontData);
}

void LocalizedViewBase::CheckContent() const {
  if (Lingova::Config()) Lingova::Config()->CheckFonts(overridenSpecialFontData);
}

void LocalizedViewBase::OnEnable() {
  if (!std::exchange(isInitialized, true)) Initialize();
  // Subscribed before the check below, so a view that finds no service yet still gets later
  // changes, and its lookups then ask for the service again.
  Lingova::OnLanguageChange().Subscribe(this, &LocalizedViewBase::Show);
  if (!localizer) return Lingova::Logger().Error("localizer is null.");
  // Changes made while the view was disabled did not reach it, so it catches up here.
  Show(localizer->ActiveLanguage());
}

void LocalizedViewBase::OnDisable() { Lingova::OnLanguageChange().Unsubscribe(this, &LocalizedViewBase::Show); }

void LocalizedViewBase::Show(const std::string& language) {
  OnLanguageChange();
  CheckFont(language);
}

void LocalizedViewBase::CheckFont(const std::string& language) {
  std::optional<SerializedFontData> font;
  const bool overridden = overridenSpecialFontData.contains(language);
  if (overridden) font = overridenSpecialFontData.at(language);
  // The view's own font wins over the shared one. A font that comes with a false result counts as
  // the default and gets the empty tag, so moving between two languages without special fonts
  // leaves the tag equal and changes nothing.
  const std::string tag = overridden || Lingova::TryGetSpecialFontAsset(language, font) ? language : "";
  if (!font || std::exchange(activeFontLanguage, tag) == tag) return;
  if (!font->IsUsable()) return Lingova::Logger().Error("Font Asset or Material is null.");
  OnFontChange(*font);
}

void LocalizedView::Describe(Type<LocalizedView>& type) {
  type.Base<LocalizedViewBase>().Field("localizedTexts", &LocalizedView::localizedTexts);
}

void LocalizedView::Initialize() {
  for (const auto& [key, element] : localizedTexts) {
    // The text in the template stays where there is no translation.
    Set(key, [element](bool, const std::string& text) {
      if (element && !text.empty()) element->text = text;
    });
  }
  // With no texts listed, Set is not called above, and this call is what fills in `localizer`.
  Localizer();
}

ILocalizeHelper* LocalizedView::Localizer() {
  // A null result is not final: the next call asks again.
  if (!localizer) localizer = Lingova::Instance()->MainService();
  return localizer;
}

void LocalizedView::Set(const std::string& key, Handler handler) {
  // The first registration of a key wins. A second one is only warned about, and its handler is
  // dropped.
  const auto [entry, isNew] = subjects.try_emplace(key, Localizer() ? Localizer()->Get(key, "") : "");
  if (!isNew) return Lingova::Logger().Warn(key + " already exists.");
  if (handler) entry->second.Subscribe(std::move(handler));
}

void LocalizedView::Remove(const std::string& key) {
  if (!subjects.erase(key)) Lingova::Logger().Warn(key + " does not exist.");
}

Subscription LocalizedView::Subscribe(const std::string& key, Handler handler) {
  auto* subject = SubjectOf(key);
  return subject ? subject->Subscribe(std::move(handler)) : Subscription{};
}

void LocalizedView::Unsubscribe(const std::string& key, Subscription subscription) {
  if (auto* subject = SubjectOf(key)) subject->Unsubscribe(subscription);
}

// The pointer stays good while other keys are added or removed, as map nodes do not move, but not
// after its own key is removed.
Subject<std::string>* LocalizedView::SubjectOf(const std::string& key) {
  if (subjects.contains(key)) return &subjects.at(key);
  Lingova::Logger().Error(key + " does not exist.");
  return nullptr;
}

void LocalizedView::OnLanguageChange() {
  for (auto& [key, subject] : subjects) {
    if (const auto text = Localizer() ? Localizer()->TryGet(key) : std::nullopt) subject.Set(*text);
  }
}

void LocalizedView::OnFontChange(const SerializedFontData& fontData) {
  for (const auto& [key, element] : localizedTexts) {
    if (!element) continue;
    element->font = fontData.FontAsset;
    // The material is dereferenced unchecked; CheckFont has already turned away fonts that are not
    // usable.
    element->weight = *fontData.FontMaterial;
  }
}

void LocalizedViewWithImage::Describe(Type<LocalizedViewWithImage>& type) {
  type.Base<LocalizedView>()
      .Field("localizedImages", &LocalizedViewWithImage::localizedImages)
      .Field("pictures", &LocalizedViewWithImage::pictures);
}

void LocalizedViewWithImage::Initialize() {
  // Texts register first, so a key listed for both a text and an image drives the text alone.
  LocalizedView::Initialize();
  for (const auto& [key, image] : localizedImages) {
    Set(key, [this, image](bool, const std::string& name) {
      if (image && std::ranges::count(pictures, PictureRef{name}) > 0) image->art = {name};
    });
  }
}

}  // namespace quorbit::OrteliaGames::Localization
