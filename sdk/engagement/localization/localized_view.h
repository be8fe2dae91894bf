#pragma once

#include <map>
#include <string>

#include "engine/render/image.h"
#include "sdk/engagement/localization/language_config.h"
#include "sdk/engagement/localization/localize_helpers.h"
#include "sdk/framework/events/subject.h"

namespace quorbit::OrteliaGames::Localization {

// Keeps a screen's texts and font in step with Lingova's language while it is enabled.
class LocalizedViewBase : public Component {
 public:
  static void Describe(Type<LocalizedViewBase>& type);
  void CheckContent() const override;

 protected:
  // At the first enabling. It sets `localizer`.
  virtual void Initialize() = 0;
  virtual void OnLanguageChange() = 0;
  // Only on moving to or from a language that has a font of its own.
  virtual void OnFontChange(const SerializedFontData& fontData) = 0;

  void OnEnable() override;
  void OnDisable() override;

  ILocalizeHelper* localizer = nullptr;

 private:
  void Show(const std::string& language);
  void CheckFont(const std::string& language);

  FontTable overridenSpecialFontData;
  bool isInitialized = false;
  std::string activeFontLanguage;  // Empty for the default font.
};

// Fills texts from the SDK's language files: `LocalizedView: {localizedTexts: {rate_title: Title}}`. A key that a
// language lacks keeps its last text.
class LocalizedView : public LocalizedViewBase {
 public:
  using Handler = Subject<std::string>::SubscriptionCallback;

  static void Describe(Type<LocalizedView>& type);

  void Set(const std::string& key, Handler handler = {});
  void Remove(const std::string& key);
  Subscription Subscribe(const std::string& key, Handler handler);
  void Unsubscribe(const std::string& key, Subscription subscription);

 protected:
  void Initialize() override;
  void OnLanguageChange() override;
  void OnFontChange(const SerializedFontData& fontData) override;

  // Null while Lingova has no main service.
  ILocalizeHelper* Localizer();

 private:
  Subject<std::string>* SubjectOf(const std::string& key);

  OrderedMap<std::string, Handle<Text>> localizedTexts;
  std::map<std::string, Subject<std::string>> subjects;
};

// Also swaps pictures: the text of an image's key is a picture's name. One that is not packed changes nothing.
class LocalizedViewWithImage : public LocalizedView {
 public:
  static void Describe(Type<LocalizedViewWithImage>& type);

 protected:
  void Initialize() override;

 private:
  OrderedMap<std::string, Handle<Image>> localizedImages;
  std::vector<PictureRef> pictures;  // Those that the language files name, so that they are packed.
};

}  // namespace quorbit::OrteliaGames::Localization
