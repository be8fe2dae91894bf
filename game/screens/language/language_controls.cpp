#include "game/screens/language/language_controls.h"

#include <array>
#include <utility>

namespace quorbit {
namespace {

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

}  // namespace

std::optional<std::string> LanguageControls::GetLanguageCode(std::string_view languageName) {
  for (const auto& [name, code] : kLanguageCodes) {
    if (name == languageName) return std::string(code);
  }
  return std::nullopt;
}

}  // namespace quorbit
