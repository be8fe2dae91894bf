/*
 * Lays out tagged texts for the current language and offers small helpers for fonts, connectivity
 * and requests. A layout pass collects the tagged objects once, gives their texts one font, then
 * either turns on the right-to-left component or gives the objects back to LocalizedText. The
 * language is read afresh on each pass, so nothing is kept between calls.
 */
#include "game/startup/utilities/utility_extensions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/screens/language/rtl_fix_controls.h"
#include "game/startup/app_constants.h"
#include "game/startup/utilities/transform_extensions.h"

namespace quorbit {
namespace {

constexpr std::string_view kThai = "Thai";
// Compared exactly, case included, with the current language's name; a name not listed here is
// laid out left to right.
constexpr std::array<std::string_view, 3> kRightToLeftLanguages = {"Arabic", "Hebrew", "Urdu"};

// The default is the engine's own choice, Fredoka where it has the letters; Thai is set in Noto.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kFontFamilies = {{
    {AppConstants::FontDefault, ""},
    {AppConstants::FontThai, "Noto Sans Thai"},
}};

}  // namespace

void UtilityExtensions::Print(const Object* /*behaviour*/, std::string_view /*message*/) {}

bool UtilityExtensions::IsHaveInternetConnection() { return The<Network>().IsReachable(); }

Task UtilityExtensions::GetRequest(std::string uri) {
  const Future<HttpResponse> response = The<Http>().Get(std::move(uri));
  co_await response.Done();
}

std::optional<std::string> UtilityExtensions::LoadFont(std::string_view resource) {
  for (const auto& [name, family] : kFontFamilies) {
    if (name == resource) return std::string(family);
  }
  return std::nullopt;
}

bool UtilityExtensions::OrganiseTextViewByLang(bool /*status*/, SceneObject& parent) {
  const std::vector<SceneObject*> objects = TransformExtensions::FindObjectsWithTag(parent, AppConstants::TagTranslate);
  const std::string& language = The<Localization>().CurrentLanguage();
  const bool thai = language == kThai;

  const std::optional<std::string> font = LoadFont(thai ? AppConstants::FontThai : AppConstants::FontDefault);
  // Without a family the texts keep the font they have, but their direction is still settled
  // below.
  if (font) {
    for (SceneObject* object : objects) {
      if (Text* text = object->Find<Text>()) text->font = *font;
    }
  }

  if (std::ranges::count(kRightToLeftLanguages, language) > 0) {
    for (SceneObject* object : objects) {
      // An object without a Text is passed over, so it is not given an RTLFixControls.
      if (Text* text = object->Find<Text>()) FixRTLText(*text);
    }
  } else {
    for (SceneObject* object : objects) {
      if (auto* rightToLeft = object->Find<RTLFixControls>()) rightToLeft->SetEnabled(false);
      if (auto* localized = object->Find<LocalizedText>()) localized->SetEnabled(true);
    }
  }
  // Arabic, for example, gives false even though the default font was applied.
  return thai && font.has_value();
}

void UtilityExtensions::FixRTLText(Text& text) {
  // Looking before adding keeps repeated layouts from piling up components on one object.
  if (auto* rightToLeft = text.Owner().Find<RTLFixControls>()) {
    rightToLeft->SetEnabled(true);
  } else {
    text.Owner().Add<RTLFixControls>();
  }
}

void UtilityExtensions::FixRTLText(Text& text, const std::string& value) {
  // Has to come first: it makes sure of the component that Get fetches next.
  FixRTLText(text);
  auto& rightToLeft = text.Owner().Get<RTLFixControls>();
  rightToLeft.SetInputText(value);
  rightToLeft.FixTextForUI();
}

void UtilityExtensions::FixTextForUI(Text& text, const std::string& translation) {
  // Leaving here keeps the direction as well as the text.
  if (translation.empty()) return;
  text.text = RightToLeftDisplayText(translation);
  SetRightToLeft(text);
}

}  // namespace quorbit
