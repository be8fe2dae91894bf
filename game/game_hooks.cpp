#include "game/game_hooks.h"

#include "game/ads/ad_manager.h"
#include "game/bonus/bonus_level_data.h"
#include "game/screens/language/rtl_fix_controls.h"
#include "game/startup/app_manager.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/boot/check_for_update.h"
#include "game/startup/boot/loading_splash_screen.h"
#include "game/startup/config/app_config.h"
#include "game/startup/config/game_language_config.h"
#include "game/startup/controls/ad_consent_controls.h"
#include "game/startup/controls/background_controls.h"
#include "game/startup/controls/count_down_controls.h"
#include "game/startup/controls/cross_promo_controls.h"
#include "game/startup/controls/image_alpha_limiter.h"
#include "game/startup/controls/look_at_click.h"
#include "game/startup/controls/vuzed_point_ui_controls.h"
#include "game/startup/controls/wexley_rate_control.h"
#include "game/startup/images/app_utilities.h"
#include "game/startup/images/downloaded_asset.h"
#include "game/startup/init.h"
#include "game/startup/layout/flexible_grid_layout.h"
#include "game/startup/layout/multiple_choice_selection.h"
#include "game/startup/platform/native.h"
#include "game/startup/platform/skeleton_control.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/profile/user_profile.h"
#include "game/startup/questions/level_order.h"
#include "game/startup/questions/question_pool.h"
#include "game/startup/settings.h"
#include "game/startup/survey/survey_manager.h"
#include "game/startup/transitions/appear_transitions.h"
#include "game/startup/transitions/pulse_scale.h"

namespace quorbit {

void RegisterGameTypes(TypeRegistry& types) {
  // Configuration.
  types.Add<AppConfig, RemoteConfigAdmost, RemoteConfigFirebase, TutorialConfig, GameLanguageConfig, LevelOrder>();
  types.Add<Language, LanguageCollection, MapGifts, GiftRow, Gift>();
  types.Add<CheckUpdateConfig, SurveyConfig, SurveyCollection, SurveyModel, MaxTestConfig, MaxTestersCollection,
            MaxTesterData>();
  // Stored records.
  types.Add<QuestionPool, Question, Answer, DailyQuestion>();
  types.Add<UserProfile, Level, BonusLevel, DailyRewardProcess, BonusLevelData, BonusLevelReward>();
  // The boot.
  types.Add<Init, AppManager, ProfileManager, ProfileDataStore>();
  types.Add<CheckForUpdate, LoadingSplashScreen, SplashVideoControl>();
  types.Add<SettingsManager>();
  // Images and layout.
  types.Add<DownloadedAssetItem, DownloadedAssetDatabase>();
  types.Add<AppUtilities, MultipleChoiceSelection, ui::FlexibleGridLayout>();
  // Text layout.
  types.Add<RTLFixControls>();
  // Audio, shared controls, platform calls and transition behaviours.
  types.Add<AudioManager, Native, SkeletonControl>();
  types.Add<VuzedPointUIControls, CountDownControls, AdConsentControls, AdConsentLinkControls, BackgroundControls>();
  types.Add<CrossPromoControls, ImageAlphaLimiter, LookAtClick, WexleyRateControl>();
  types.Add<AppearTransitions, DelayedAppearTransitions, DestroyTransitions, EnableSoundTransitions, PulseScale>();
  // Ads.
  types.Add<AdManager>();
}

void AddGameLoadHooks(Application& application) {
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &CheckUpdateManager::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &SurveyManager::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &MaxTestManager::Inject);
}

}  // namespace quorbit
