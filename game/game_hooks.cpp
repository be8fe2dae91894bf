#include "game/game_hooks.h"

#include "game/ads/ad_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "game/bonus/bonus_level_cell_manager.h"
#include "game/bonus/bonus_level_config.h"
#include "game/bonus/bonus_level_data.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/christmas/christmas_cell_manager.h"
#include "game/bonus/cups/shuffle_screen_controller.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/bonus/parts/arrow_field.h"
#include "game/bonus/parts/bonus_parts_cell_manager.h"
#include "game/bonus/parts/cable_grid.h"
#include "game/bonus/parts/part_props.h"
#include "game/bonus/plinko/plinko_screen_controller.h"
#include "game/bonus/slot/slot_screen_controller.h"
#include "game/bonus/trivia/replay_ads_button_behaviour.h"
#include "game/bonus/trivia/trivia_cell_manager.h"
#include "game/bonus/unlock/bonus_level_button.h"
#include "game/bonus/unlock/bonus_level_panel_button.h"
#include "game/bonus/unlock/bonus_level_panel_create.h"
#include "game/bonus/unlock/bonus_level_panel_type.h"
#include "game/bonus/water/water_sort_bonus_level_manager.h"
#include "game/bonus/water/water_sort_game_controller.h"
#include "game/features/cosmetics/compliment_schedules.h"
#include "game/features/cosmetics/cosmetic_gift_popup.h"
#include "game/features/cosmetics/cosmetic_gift_popup_manager.h"
#include "game/features/cosmetics/cosmetic_item.h"
#include "game/features/cosmetics/cosmetic_option_button.h"
#include "game/features/cosmetics/cosmetic_option_list.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/cosmetics/cosmetic_rw_manager.h"
#include "game/features/cosmetics/random_cosmetic_popup.h"
#include "game/features/cosmetics/tovan_cosmetic_control.h"
#include "game/features/daily/daily_bonus.h"
#include "game/features/daily/daily_reward_config.h"
#include "game/features/daily/daily_reward_control.h"
#include "game/features/giftbox/gift_box_animations.h"
#include "game/features/giftbox/gift_box_manager.h"
#include "game/features/giftbox/gift_box_view_controller.h"
#include "game/features/map/bg_number_control.h"
#include "game/features/map/camera_scroll_control.h"
#include "game/features/map/map_pointer_control.h"
#include "game/features/map/map_road_controls.h"
#include "game/features/map/next_app_link_controls.h"
#include "game/features/map/number_button_controls.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/party/tovans_party_popups.h"
#include "game/features/quests/quest.h"
#include "game/features/quests/quest_controller.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/race/sky_race_manager.h"
#include "game/features/race/sky_race_popups.h"
#include "game/features/race/sky_race_skeleton_control.h"
#include "game/flow/cells/animation_components.h"
#include "game/flow/cells/answer_inputs.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/cells/choice_cell_managers.h"
#include "game/flow/cells/collision_listeners.h"
#include "game/flow/cells/contact_cell_managers.h"
#include "game/flow/cells/drag_constraints.h"
#include "game/flow/cells/gameplay_controller.h"
#include "game/flow/cells/gesture_hooks.h"
#include "game/flow/cells/gesture_listeners.h"
#include "game/flow/cells/in_level_rewards.h"
#include "game/flow/cells/motion_listeners.h"
#include "game/flow/cells/xray.h"
#include "game/flow/game_manager.h"
#include "game/flow/popup_manager.h"
#include "game/flow/puzzles/art_puzzle.h"
#include "game/flow/puzzles/draw_complete_cell_manager.h"
#include "game/flow/puzzles/erasable_image.h"
#include "game/flow/puzzles/path_graph.h"
#include "game/flow/puzzles/puzzle_part_controller.h"
#include "game/flow/puzzles/single_stroke_drawer.h"
#include "game/flow/puzzles/single_touch_controller.h"
#include "game/flow/puzzles/ui_line_renderer.h"
#include "game/flow/puzzles/world_to_canvas.h"
#include "game/levels/contacts/contact_levels.h"
#include "game/levels/counts/count_levels.h"
#include "game/levels/drag/delivery_levels.h"
#include "game/levels/drag/drag_levels.h"
#include "game/levels/drag_upper.h"
#include "game/levels/level_script.h"
#include "game/levels/level_texts.h"
#include "game/levels/lying/lying_levels.h"
#include "game/levels/options/option_levels.h"
#include "game/levels/pinch/pinch_levels.h"
#include "game/levels/proof/proof_levels.h"
#include "game/levels/props/prop_levels.h"
#include "game/levels/puzzle_piece_drag.h"
#include "game/levels/reactions/emoji_reactions.h"
#include "game/levels/sliding/sliding_puzzles.h"
#include "game/levels/sorting/sorting_levels.h"
#include "game/levels/taps/leaf_drop.h"
#include "game/levels/taps/tap_levels.h"
#include "game/levels/timed/timed_levels.h"
#include "game/levels/who_is_not_alive_level_manager.h"
#include "game/levels/xray/xray_levels.h"
#include "game/screens/ads/game_state_while_ad.h"
#include "game/screens/debug/debug_options.h"
#include "game/screens/gameplay/gameplay_animation_controller.h"
#include "game/screens/gameplay/hint_side_button.h"
#include "game/screens/home/home_state.h"
#include "game/screens/home/menu_bottom_bar.h"
#include "game/screens/home/scroll_controller.h"
// The lucky wheel.
#include "game/features/wheel/lucky_wheel_notify.h"
// Our other games, and the reminders of a first run.
#include "game/features/promo/cross_promo_card_with_sprite.h"
#include "game/features/promo/cross_promo_levels.h"
#include "game/features/promo/cross_promo_map_button.h"
#include "game/features/reminders/schedule_notifications.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/features/wheel/timer_view.h"
#include "game/screens/language/language_controls.h"
#include "game/screens/language/rtl_fix_controls.h"
#include "game/screens/map/level_popup_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/map/sync_with_ui_camera.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/offers/shop_popup_panel_controls.h"
#include "game/screens/panel/win_panel_animations.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/screens/panel/win_panel_wheel_controls.h"
#include "game/screens/popups/exit_banner_dialog_screen.h"
#include "game/screens/popups/extra_time_popup.h"
#include "game/screens/popups/hint_rewarded_popup.h"
#include "game/screens/popups/leaving_game_confirmation.h"
#include "game/screens/popups/pass_popups_control.h"
#include "game/screens/popups/popup_controls.h"
#include "game/screens/popups/rewarded_ads_panel_controls.h"
#include "game/screens/popups/status_controls.h"
#include "game/screens/popups/ticket_popup.h"
#include "game/screens/settings/settings_canvas_controls.h"
#include "game/screens/shop/shop_panel_controls.h"
#include "game/screens/widgets/click_effect.h"
#include "game/screens/widgets/custom_flow_layout_group.h"
#include "game/screens/widgets/down_panel_position.h"
#include "game/screens/widgets/game_play_resize.h"
#include "game/screens/widgets/key_ui_controls.h"
#include "game/screens/widgets/layout_group_controls.h"
#include "game/screens/widgets/privacy_policy_controls.h"
#include "game/screens/widgets/rate_panel_controls.h"
#include "game/screens/widgets/resize_for_scroll.h"
#include "game/screens/widgets/rounded_image.h"
#include "game/screens/widgets/splash_controls.h"
#include "game/screens/widgets/swap_text_controls.h"
#include "game/screens/widgets/ticket_ui_controls.h"
#include "game/screens/widgets/tween_scaler.h"
#include "game/screens/widgets/vuzed_point_anim.h"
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
// The bonus-level popup and the tour.
#include "game/features/tutorial/tutorial_manager.h"
#include "game/screens/map/bonus_level_popup_controller.h"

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
  // The game flow.
  types.Add<GameManager, PopupManager, PopupControls, GameplayAnimationController, LevelTexts>();
  types.Add<HintPanelController, HintRewardSideButtonControls>();
  // The boot.
  types.Add<Init, AppManager, ProfileManager, ProfileDataStore>();
  types.Add<CheckForUpdate, LoadingSplashScreen, SplashVideoControl>();
  types.Add<SettingsManager>();
  // Settings, languages, the shop page, the ticket popup and the quiet during ads.
  types.Add<SettingsCanvasControls, LanguageControls, LanguageItemControls, ShopPanelControls, BonusLevelConfig>();
  types.Add<TicketPopUpView, TicketPopUpController, GameStateWhileAd>();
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
  // Analytics.
  types.Add<AnalyticsManager>();
  // Level scripts, and the listeners, inputs and animations that level assets wire to them.
  types.Add<BaseCellManager, ProofCellManager, NumberInputCellManager, ShakeInputCellManager, GameplayController>();
  types.Add<OrderedInputCellManager, LipReadingCellManager, MatchCoupleCellManager, MatchPairsCellManager>();
  types.Add<WhoIsLyingCellManager, XRayBaseCellManager, XRayController>();
  // What the gameplay screen offers for a video.
  types.Add<GamePlayRWConfig, RewardedButtonManager, GamePlayRewarded>();
  // Drawing with a finger.
  types.Add<AdditiveUILineRenderer, SingleTouchController, DrawLineController, DrawCompleteCellManager>();
  // The draw-one-line puzzle: its figure, the stroke rules, the world cell that shows it, and its offer popups.
  types.Add<SplineShape, ShapeBuilder, UpdateSplineSampleRate, SingleStrokeDrawer, ShakeObjectBehaviour>();
  types.Add<WorldController, SimpleSingleTouchController, MirrorController, CanvasCellController>();
  types.Add<DrawOneLineWorldController, DrawOneLineCellController>();
  types.Add<ExtraTimePopUpControllerView, ExtraTimePopUpControllerController, GamePlayHintRewardedPopUpView,
            GamePlayHintRewardedPopUpController>();
  // Swapping puzzles.
  types.Add<PuzzleParts, PuzzlePieceDrag, PuzzlePartController, ErasableImage, WhoIsNotAliveLevelManager>();
  types.Add<DragUpper, ArtPuzzleVariables, ArtPuzzleController>();
  types.Add<CollisionInputCellManager, DragTargetCollisionCellManager, IllusionCellManager, PuzzleCellManager>();
  types.Add<CollisionEnterListener, CollisionExitListener, MenuButtonClickListener, MultiSwipeListener>();
  types.Add<OrientationListener, ShakeListener, SwipeListener, TapListener, TouchListener>();
  types.Add<SingleInput, TextInput, DragBackDefaultPosition, CircularDrag, DiagonalDrag, LiftedDrag>();
  types
      .Add<OnFingerSelected, OnPinch, LevelNumberPosition, Rotator, SFXAnimation, SuccessAndFailureAnimationSequence>();
  // The x-ray levels with lenses of their own.
  types.Add<Level3011CellManager, Level3011Xray, Level3115XRayController>();
  types.Add<Level3155CellManager, Level3155XRayController, Level3170CellManager, Level3170XRayController>();
  // The who-is-lying levels whose proofs come from a mechanism of their own.
  types.Add<Level3158CellManager, Level3002CellManager, Level3210CellManager, Level129CellManager>();
  types.Add<Level152CellManager>();
  // The levels played against a clock or with a swing, a shake or a hold.
  types.Add<Level3300CellManager, Level3300Coke, level296CellManager, level296CellManagerCollider>();
  types.Add<Level3242HoldButton, Level3215BarControl, Level3215CellManager>();
  // The levels solved by carrying things onto others, and those of deliveries with an ending after the last.
  types.Add<TargetAnswersCellManager, KeyedPairCellManager, Level177CellManager, Level181CellManager,
            Level202CellManager, Level237CellManager, Level241CellManager, Level319CellManager>();
  types.Add<Level3254CellManager, Level3260CellManager, Level3281CellManager, Level104CellManager, Level123CellManager,
            Level3164CellManager, Level3189CellManager, Level3193CellManager>();
  types.Add<Level195CellManager, Level196CellManager, Level197CellManager, Level3016CellManager>();
  types.Add<Level35CellManager, Level39CellManager, Level3089CellManager, Level75CellManager>();
  // The levels of finding the proof before choosing, with their staffs, lenses and markers.
  types.Add<SettlingProofCellManager, FindAnswerCellManager, MagnifierProofCellManager, Level3017CellManager,
            Level3021CellManager, Level3025CellManager, Level3026CellManager, Level3027CellManager>();
  types.Add<Level3032CellManager, Level3153CellManager, Level3161CellManager, Level3167CellManager,
            Level3169CellManager, Level3173CellManager, Level3174CellManager, Level3198CellManager>();
  types.Add<Level3199CellManager, Level3200CellManager, Level3163CellManager, Level3165CellManager, Level3153Staff,
            Level3171CellManager, Level3171Staff>();
  types.Add<Level3143CellManager, Level3145CellManager, Level3150CellManager, Level3156CellManager, Level3143Magnify,
            Level3150Magnify, Level3156Magnify, Level3145Pillow, Level3150ManId, Level3156CupId>();
  types.Add<Level3184CellManager, Level3185CellManager, Level3186CellManager, Level3192CellManager,
            Level3013CellManager, Level106CellManager, PlayOnWin>();
  types.Add<Level98CellManager, Level3033CellManager, Level3036CellManager, Level3056CellManager, Level3061CellManager,
            Level3037CellManager, Level3092CellManager, Level3092Magnify, Level3092CupId>();
  // The levels of one proof revealed by a prop and then a choice, and those that a prop ends.
  types.Add<OptionCellManager, Level3046CellManager, Level3046Magnifier, Level3068CellManager, Level3068Bottle,
            Level3077CellManager, Level3077Bag, Level3080CellManager, Level3080Mirror>();
  types.Add<Level3097CellManager, Level3097Drier, Level3066CellManager, Level3066Magnifier, Level3066TeacherHair>();
  // The riddles whose rule lives in a prop.
  types.Add<Level3062CellManager, Level3062Rocket, Level3060CellManager, Level3060FlashLight, Level3064Paper>();
  types.Add<Level3099CellManager, Level3099Kettle, Level3070CellManager>();
  // The levels with mechanisms of their own: sliding rows, a double tap, an emoji chat, and sorting into containers.
  types.Add<Level322PuzzleControl, Level323PuzzleControl, Level44CellManager>();
  types.Add<Level3059CellManager, Level3059Emoji, Level81CellManager, Level83CellManager>();
  // The levels solved by pinching something to the right size.
  types.Add<PinchCellManager, ZoomPinchCellManager, Level3124CellManager, Level3159CellManager, Level3208CellManager,
            Level3209CellManager, Level3228CellManager, Level3244CellManager>();
  // The levels that end on a count of steps, drops or contacts.
  types.Add<Level3217CellManager, Level310CellManager, level321CellManager, level304CellManager,
            Level3272AnimationControl, Level3038CellManager, Level3057CellManager, Level3049CellManager>();
  types.Add<Level41CellManager>();
  // The levels of one right tap, press, swipe or move, and the props that answer a tap.
  types.Add<Level3012CellManager, Level3116CellManager, Level3116Clickable, Level236SFXControl, Level238SFXControl>();
  types.Add<Level3201CellManager, Level112Helper, Level3069CellManager, Level3071CellManager, Level3040CellManager,
            Level3040BoyInside, Level3065CellManager>();
  // The props that answer what is carried into them.
  types.Add<Level3108CollisionScript, Level3088CollisionScript, Level3151CollisionScript, Level3063CellManager,
            Level3063Vase, Level3073CellManager, Level3073BirdGlasses>();
  // Screen history and the back key.
  types.Add<UIManager>();
  // Ads.
  types.Add<AdManager>();
  // The level-complete panel, its wheel and animations, and the rewarded offer for brain points.
  types.Add<WinPanelControls, WinPanelWheelControls, WinPanelAnimationTimingSet, WinPanelCardAnimationControl>();
  types.Add<WinPanelVuzedPointAnimationControl, ShopPopupPanelControls>();
  // The frame of the offers between levels, and small status popups.
  types.Add<PassPopupsControl, RewardedAdsPanelControls, RewardButtonControls, NoInternetPopUpControls>();
  types.Add<NotificationPermissionControls>();
  // The home pager, its bar and state, the counters, layout widgets, small screen pieces, and leaving the game.
  types.Add<HomeState, FixedScrollRect, ScrollController, MenuBottomBar>();
  types.Add<KeyUIControls, TicketUIControls, ResizeForScroll>();
  types.Add<LeavingGameConfirmationView, LeavingGameConfirmationController, ExitBannerDialogScreenView,
            ExitBannerDialogScreenController>();
  // The level map: its road, tiles and camera, what on it takes taps, the map page and its level popup.
  types.Add<MapButtonClickManager, NumberButtonControls, MapPointerControl, MapUpDownPointerControls>();
  types.Add<MapCharacterConrols, BgNumberControl, MapRoadControls, CameraScrollControl, NextAppLinkControls>();
  types.Add<MapLevelControls, MapGiftControls, LevelPopupView, LevelPopupController, SyncWithUICamera>();
  // Layout widgets, and the small pieces and effects of the screens.
  types.Add<CustomFlowLayoutGroup, LayoutGroupControls, GamePlayResize, DownPanelPosition, RoundedImage>();
  types.Add<ClickEffect, ClickObject, VuzedPointAnim, SplashControls, SwapTextControls, TweenScaler>();
  types.Add<RatePanelControls, PrivacyPolicyControls>();
  // What Tovan wears: the catalogue and the styles, his dressed figures, and the page's item buttons.
  types.Add<CosmeticItem, Hair, Eyes, Mouth, CosmeticItemList, CosmeticPanelControls>();
  types.Add<TovanCosmeticLayers, TovanCosmeticControl, TovanCosmeticControlUI, TovanCosmeticPreview>();
  types.Add<CosmeticOptionButton>();
  // The cosmetic popups between levels, their schedule, and the compliment schedules of the level-complete panel.
  types.Add<CosmeticGiftPopupView, CosmeticGiftPopupController, RandomCosmeticItem, RandomCosmeticPopUpView,
            RandomCosmeticPopUpController, CosmeticGiftPopUpManager>();
  types.Add<ComplimentCosmeticModel, ComplimentCosmeticCollection, ComplimentCosmeticConfig, KeyRewardedModel,
            KeyRewardedCollection, KeyRewardedConfig>();
  // The cosmetics page: the lists of the three layers, their tabs' marks, and the videos watched for items.
  types.Add<CosmeticOptionList, CosmeticTabNotify, CosmeticRW, CosmeticRWCollection, CosmeticRWConfig>();
  // The frame of the games of chance that some levels end on.
  types.Add<GambleManager, GambleScreenView>();
  // The developer's options, which the driver reaches by name.
  types.Add<DebugOptions>();
  // The slot machine.
  types.Add<SlotController, SlotMachineController, SlotScreenController>();
  // The gift boxes: their reward table, their screen, its boxes, shuffle, shines, sky and sounds.
  types.Add<GiftBoxConfig, GiftBoxRewardCollection, GiftBoxReward, GiftBoxValueReward, GiftBoxItemReward>();
  types.Add<GiftBoxViewController, BoxView, GiftBoxRotateAnimationController, BackShineRotationControl>();
  types.Add<BGAnimationControl, GiftBoxSoundReferences, GiftBoxAnimationEventController>();
  // The daily quests: their list, the manager and its clock, the panel with its rows, and the map's button.
  types.Add<QuestData, QuestDataObject, QuestManager, QuestElement, QuestController, QuestMenuButton>();
  // The seven-day calendar with its map icon, and the older daily bonus with its timer.
  types.Add<DailyRewardValueReward, DailyReward, DailyRewardList, DailyRewardConfig>();
  types.Add<DailyRewardControl, DailyRewardAnimationFunction, DailyRewards, DailyBonusControls>();
  // The lucky wheel: its sections and configuration, its screen and claim popup, the free-spin countdown and the badge.
  types.Add<ValueReward, ItemReward, LuckyWheelReward, LuckyWheelRewardCollection, LuckyWheelConfig>();
  types.Add<SectionView, RewardView, LuckyWheelView, LuckyWheelSfx, TimerView, LuckyWheelNotify>();
  // Plinko: its screen, the canvas side, the board in its own world, the ball and the prize slots.
  types.Add<PlinkoScreenController, PlinkoCanvasController, WorldToCanvasRenderer, WorldToCanvasObject>();
  types.Add<PlinkoWorldController, PlinkoBall, PlinkoZoneTrigger>();
  // The cup game: its cups and their shuffle, and its screen in a magician's and a pirate's dressing.
  types.Add<ShuffleCup, CupShuffleController, ShuffleScreenController, MagicShuffleScreenController>();
  types.Add<PirateShuffleScreenController>();
  // The bonus levels: their records, the frame around a level with its bars, and the map's buttons.
  types.Add<BonusLevelCollection, BonusLevelRWData, BonusLevelRWCollection, BaseBonusLevelCellManager>();
  types.Add<BonusGamePlayManager, BaseBonusLevelProgress, BonusLevelProgressBar, ProgressBarWithStar>();
  types.Add<ProgressBarTrivia, BonusLevelButton>();
  // The weekend party: its manager with the map button, the party popup and the gift popup.
  types.Add<TovansPartyManager, TovansPartyStatusView, TovansPartyStatusController, TovansPartyResultPopUpView>();
  types.Add<TovansPartyResultPopUpController>();
  // Our other games: the level-complete panel's schedule, the cards and the map's button; the first run's reminders.
  types.Add<CrossPromoLevels, CrossPromoLevelsCollection, CrossPromoLevelConfig, CrossPromoCardWithSprite,
            CrossPromoMapButton>();
  {
    using namespace OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications;
    types.Add<RemoteNotification, RemoteDayOfWeekNotification, Notifications, ScheduleNotifications>();
  }
  // The level race: its manager, its three popups and the race character.
  types.Add<SkyRaceManager, SkyRaceStartPopUpView, SkyRaceStartPopUpController, SkyRaceStatusPopUpView>();
  types.Add<SkyRaceStatusPopUpController, SkyRaceResultPopUpView, SkyRaceResultPopUpController>();
  types.Add<SkyRaceSkeletonControl>();
  // The trivia bonus levels: the one script of the seven quizzes, its members, and the choice after a wrong answer.
  types.Add<BonusLevel3014CellManager, BonusLevel16CellManager, BonusLevel17CellManager, BonusLevel3015CellManager>();
  types.Add<BonusLevel3018CellManager, BonusLevel3026CellManager, BonusLevel3002CellManager>();
  types.Add<ReplayAdsButtonBehaviour>();
  // The bonus levels of parts: the frame they share, the parts one after another with their members, and the art
  // puzzles.
  types.Add<BonusPartsCellManager, BonusLevel10CellManager, BonusLevel23CellManager, BonusLevel5CellManager>();
  types.Add<BonusLevel11CellManager, BonusLevel12CellManager, BonusLevel13CellManager, BonusLevel24CellManager>();
  types.Add<BonusLevel25CellManager, BonusLevel6CellManager, BonusLevel7CellManager, BonusLevel8CellManager>();
  types.Add<BonusLevel9CellManager, BonusLevel20CellManager, BonusLevel21CellManager, BonusLevel22CellManager>();
  types.Add<BonusLevel4CellManager, BonusLevel3001CellManager>();
  // Their props: the arrow field, the cable grid and the other pieces of level 25, and the drops, gauge, turning
  // piece, sliding picture and answer bar of single parts.
  types.Add<BonusLevel24ArrowController, BonusLevel24Arrow, BonusLevel24AngleNumber>();
  types.Add<BonusLevel25Matrix, MatrixVariables, BonusLevel25CableInstantiate, BonusLevel25CableControl>();
  types.Add<BonusLevel25CharacterController, BonusLevelPart5PlanetController>();
  types.Add<BonusLevel6DragControl, BonusLevel7DragControl, BonusLevel8DragControl, BonusLevel6FillMount>();
  types.Add<BonusLevel7CableControl, BonusLevel7Controller, BonusLevel11BarControl>();
  // The Christmas level and its gift game.
  types.Add<BonusLevel3CellManager, BonusLevel3MiniGame>();
  // The bonus levels' page: its list of panels, their unlock buttons, and the choice of entry and layout.
  types.Add<BonusLevelPanelCreate, BonusLevelPanelButton, BonusLevelPanelType, BonusLevelTutorial>();
  // The water-sort game: its level records, the tubes and their layers, the world in a cell that shows it, and the
  // timed bonus level and the regular level that host it.
  types.Add<LiquidData, LevelColumn, WaterColorSortLevel, Liquid, Holder>();
  types.Add<ThreeDimWorldControllerBase, MirrorSelectAndDragController, ThreeDimWorldBaseCellManager>();
  types.Add<ThreeDimWorldBonusCellManager, WaterSortGameController, WaterSortBonusLevelManager>();
  types.Add<ColorWaterSortCellManager>();
  // The bonus-level popup of the map, and the tour that leads a new player to the first bonus level.
  types.Add<BonusLevelPopupView, BonusLevelPopupController, TutorialManager>();
}

void AddGameLoadHooks(Application& application) {
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &CheckUpdateManager::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &SurveyManager::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &MaxTestManager::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &GamePlayRWManager::Inject);
  // The compliment schedules of the level-complete panel.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &ComplimentCosmeticManager::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &KeyRewardedManager::Inject);
  // The videos watched for cosmetic items.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &CosmeticRWManager::Inject);
  // The gift boxes' reward table.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &GiftBoxManager::Inject);
  // The seven-day calendar.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &DailyRewardManager::Inject);
  // The lucky wheel's sections, read before the first wheel starts.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &LuckyWheelManager::Inject);
  // The bonus levels' list, replaced by its remote JSON before the records are brought up to it.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &BonusLevelManager::Inject);
  // Our other games on the level-complete panel, and the first run's reminders.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &CrossPromoLevelManager::Inject);
  application.AddLoadHook(
      LoadPhase::AfterFirstScene,
      &OrteliaGames::FennickModule::Samples::LiveOpsDefaultNotifications::ScheduleNotifications::Inject);
}

}  // namespace quorbit
