#include "game/game_hooks.h"

#include "game/bonus/bonus_level_data.h"
#include "game/screens/language/rtl_fix_controls.h"
#include "game/startup/app_manager.h"
#include "game/startup/config/app_config.h"
#include "game/startup/config/game_language_config.h"
#include "game/startup/profile/user_profile.h"
#include "game/startup/questions/question_pool.h"
#include "game/startup/settings.h"

namespace quorbit {

void RegisterGameTypes(TypeRegistry& types) {
  // Configuration.
  types.Add<AppConfig, RemoteConfigAdmost, RemoteConfigFirebase, TutorialConfig, GameLanguageConfig>();
  types.Add<Language, LanguageCollection, MapGifts, GiftRow, Gift>();
  // Stored records.
  types.Add<QuestionPool, Question, Answer, DailyQuestion>();
  types.Add<UserProfile, Level, BonusLevel, DailyRewardProcess, BonusLevelData, BonusLevelReward>();
  // Components.
  types.Add<SettingsManager>();
  // Text layout.
  types.Add<RTLFixControls>();
}

void AddGameLoadHooks(Application& /*application*/) {}

}  // namespace quorbit
