#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// The language panel of the settings screen.
class LanguageControls {
 public:
  // The locale code that the SDK's own screens know a language by: "English" gives "en", "Taiwanese" "zh-TW". The
  // name is matched exactly, case included; the names of the game's language files ("Hindu", "Polski",
  // "PortugueseBrazil") are accepted beside the plain ones. Any other name gives none.
  static std::optional<std::string> GetLanguageCode(std::string_view languageName);
};

}  // namespace quorbit
