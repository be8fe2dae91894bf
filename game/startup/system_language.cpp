#include "game/startup/system_language.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/runtime.h"
#include "platform/device.h"

namespace quorbit {
namespace {

// Locale codes, and the names of the game's languages and a few others that phones report.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kNames{{
    {"ar", "Arabic"},    {"nl", "Dutch"},   {"en", "English"},      {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},  {"hi", "Hindu"},        {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},  {"ms", "Malay"},        {"pl", "Polski"},     {"pt", "PortugueseBrazil"},
    {"ru", "Russian"},   {"es", "Spanish"}, {"zh-TW", "Taiwanese"}, {"tr", "Turkish"},    {"vi", "Vietnamese"},
    {"th", "Thai"},      {"ur", "Urdu"},    {"zh", "Chinese"},      {"sv", "Swedish"},    {"hu", "Hungarian"},
    {"no", "Norwegian"},
}};

}  // namespace

std::string SystemLanguage() {
  const std::string& code = The<Device>().language;
  for (const auto& [known, name] : kNames) {
    if (code == known) return std::string(name);
  }
  // "pt-BR" and the like: the language without its region.
  const std::string_view base = std::string_view(code).substr(0, code.find('-'));
  for (const auto& [known, name] : kNames) {
    if (base == known) return std::string(name);
  }
  return "Unknown";
}

}  // namespace quorbit
