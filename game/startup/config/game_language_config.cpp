/*
 * Names the fields under which the language list is stored and loaded, one table for each type,
 * nested from the config down to the single language.
 */
#include "game/startup/config/game_language_config.h"

#include "sdk/services/remote/remote_setting.h"

namespace quorbit {

void Language::Describe(Type<Language>& type) {
  type.Field("Name", &Language::Name)
      .Field("Original", &Language::Original)
      .Field("Md5Hash", &Language::Md5Hash)
      .Field("StoragePath", &Language::StoragePath);
}

void LanguageCollection::Describe(Type<LanguageCollection>& type) {
  type.Field("Languages", &LanguageCollection::Languages);
}

void GameLanguageConfig::Describe(Type<GameLanguageConfig>& type) {
  // Only the JSON text is tied to a remote key; Translate stays a plain field.
  type.Field("Translate", &GameLanguageConfig::Translate)
      .Field("LanguagesJson", &GameLanguageConfig::LanguagesJson,
             OrteliaGames::OrbiskModule::RemoteSettingAttribute{"GameLanguageList"});
}

}  // namespace quorbit
