/*
 * Checks a table of language names against the locale codes that GetLanguageCode returns, with
 * nullopt for a name it does not know.
 */
#include "game/screens/language/language_controls.h"

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

TEST(LanguageControlsTest, NamesGiveLocaleCodesExactly) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"English", "en"},
      {"German", "de"},
      {"Hebrew", "he"},
      {"Urdu", "ur"},
      {"Taiwanese", "zh-TW"},
      {"Chinese", "zh"},
      {"Greek", "el"},
      {"Norwegian", "no"},
      // The plain names and those of the game's language files.
      {"Hindi", "hi"},
      {"Hindu", "hi"},
      {"Polish", "pl"},
      {"Polski", "pl"},
      {"Portuguese", "pt"},
      {"PortugueseBrazil", "pt"},
      {"chinese", std::nullopt},
      {"Klingon", std::nullopt},
      {"", std::nullopt},
  };
  // Case matters: Chinese gives zh while chinese gives nothing. The name is streamed so that a
  // failure tells which row it was.
  for (const auto& [name, code] : cases) EXPECT_EQ(LanguageControls::GetLanguageCode(name), code) << name;
}

}  // namespace
}  // namespace quorbit
