#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/track.h"
#include "game/startup/config/game_language_config.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

class LanguageItemControls;

// The language panel of the settings screen: one row for each of the game's languages, with a tick on the current
// one. Choosing a row switches the game's texts and the SDK's screens together, and remembers the choice over
// restarts ("Default" when it is the phone's own language, so that a phone set to another language later is
// followed).
class LanguageControls : public SceneSingleton<LanguageControls> {
 public:
  static void Describe(Type<LanguageControls>& type);

  // The locale code that the SDK's own screens know a language by: "English" gives "en", "Taiwanese" "zh-TW". The
  // name is matched exactly, case included; the names of the game's language files ("Hindu", "Polski",
  // "PortugueseBrazil") are accepted beside the plain ones. Any other name gives none.
  static std::optional<std::string> GetLanguageCode(std::string_view languageName);

  // Ticks the row of the language, and switches to it; a language that no row shows only clears the ticks.
  void SetLanguage(const Language& language);
  // Ticks the row of the current language.
  void CheckCurrentLanguage();
  // One row for each configured language, in their order.
  void FetchLanguagePanel();
  void AddLanguageItem(const Language& language);
  void UpdateScrollBar(Vec2 position);
  void UpdateScrollView(float value);

  // The flag of a language, among those the panel lists; none when it has none.
  const PictureRef* FlagOf(const std::string& languageName) const;

  const std::vector<Handle<LanguageItemControls>>& Items() const { return languageItemList; }

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  Handle<ScrollView> scrollView;
  Handle<ScrollBar> scrollBar;
  Handle<SceneObject> scrollContent;
  TemplateRef languageScrollItem;
  // Named after the languages, so that the build packs them.
  std::vector<PictureRef> flags;
  std::vector<Handle<LanguageItemControls>> languageItemList;
  bool started = false;
};

// One row of the language panel: the language's flag, its name written in itself, and a tick when it is the current
// one.
class LanguageItemControls : public Component {
 public:
  static void Describe(Type<LanguageItemControls>& type);

  void SetLanguageItem(const Language& language);
  void SetSelectedLanguage();
  void ResetSelectedLanguage();
  void FillSprite();
  void OnClick();

  const Language& Item() const { return LanguageItem; }
  bool IsSelected() const { return tickImage && tickImage->IsActive(); }

  static constexpr Color kSelectedColor{0.16470589f, 0.6745098f, 0.023529412f, 1};
  static constexpr Color kNameColor{0, 0, 0, 1};

 private:
  Handle<Image> flag;
  Handle<Text> languageText;
  Handle<SceneObject> tickImage;
  Language LanguageItem;
};

}  // namespace quorbit
