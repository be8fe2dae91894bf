/*
 * Joins the engine, the platform, the SDK and the game to the current runtime. The caller makes a
 * runtime from the default options, then registers the content types, provides the platform and
 * adds the load hooks, all before it launches the application. The functions keep no state of
 * their own: what they set up lives in the runtime's services.
 */
#include "app/wiring.h"

#include "engine/audio/sound_effects.h"
#include "engine/core/files.h"
#include "engine/input/input_types.h"
#include "engine/motion/motion_types.h"
#include "engine/physics/physics.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"
#include "engine/video/video_player.h"
#include "game/game_hooks.h"
#include "platform/deployment.h"
#include "platform/local/house_ad.h"
#include "platform/local/local_advertising_id_client.h"
#include "platform/local/local_consent_layer.h"
#include "platform/local/local_vendors.h"
#include "platform/local/system_dialog.h"
#include "sdk/ads/ads_hooks.h"
#include "sdk/ads/applovin/applovin_hooks.h"
#include "sdk/analytics/analytics_hooks.h"
#include "sdk/engagement/engagement_hooks.h"
#include "sdk/engagement/localization/lingova.h"
#include "sdk/framework/framework_hooks.h"
#include "sdk/services/consent/consent_hooks.h"
#include "sdk/services/services_hooks.h"

namespace quorbit {

// The assets are found from the program's own folder, so the working directory does not matter.
// Options not named here keep their defaults, and the caller sets the data folder.
RuntimeOptions DefaultRuntimeOptions() {
  return {.assetFolder = ProgramFolder() / "assets", .version = QUORBIT_VERSION};
}

// A new component, asset or transition that content should name has to be reached from this list,
// through its module's Register function or by a direct Add as for Deployment.
void RegisterContentTypes() {
  TypeRegistry& types = The<TypeRegistry>();
  RegisterSceneTypes(types);
  RegisterRenderTypes(types);
  RegisterTextTypes(types);
  RegisterUiTypes(types);
  RegisterInputTypes(types);
  RegisterMotionTypes(types);
  RegisterPhysicsTypes(types);
  RegisterAudioTypes(types);
  RegisterVideoTypes(types);
  types.Add<Deployment>();
  types.Add<LocalConsentConfig, LocalConsentLayer, SystemDialog>();
  types.Add<HouseAdView, FullScreenHouseAd>();
  OrteliaGames::RegisterFrameworkTypes(types);
  OrteliaGames::RegisterConsentTypes(types);
  OrteliaGames::RegisterServiceTypes(types);
  OrteliaGames::RegisterAnalyticsTypes(types);
  OrteliaGames::RegisterEngagementTypes(types);
  OrteliaGames::RegisterAdsTypes(types);
  OrteliaGames::RegisterApplovinTypes(types);
  OrteliaGames::Localization::RegisterLocalizationTypes(types);
  RegisterGameTypes(types);
}

void ProvidePlatform(DeviceFile deviceFile) {
  Runtime& runtime = Runtime::Current();
  // The device is copied out of the file, as are its safe area and reachability, because the file
  // itself is moved into the runtime further down. Anything else that reads deviceFile must stay
  // above that move.
  runtime.Provide<Device>(deviceFile.device);
  The<Screen>().unsafeEdges = deviceFile.device.safeArea;
  The<Network>().SetReachability(deviceFile.Reachability());
  // Here the interface comes first and the local class that implements it second, so callers can
  // ask for AdvertisingIdClient without knowing which one they get.
  runtime.Provide<AdvertisingIdClient, LocalAdvertisingIdClient>();
  runtime.Provide<DeviceFile>(std::move(deviceFile));
  ProvideLocalVendors(runtime);
}

void AddLoadHooks() {
  Application& application = The<Application>();
  // The hook is handed over as a function pointer and subscribes to clicks when it is run, not
  // here.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &SoundControlClicks);
  OrteliaGames::AddFrameworkLoadHooks(application);
  OrteliaGames::AddConsentLoadHooks(application);
  OrteliaGames::AddServiceLoadHooks(application);
  OrteliaGames::AddAnalyticsLoadHooks(application);
  OrteliaGames::AddApplovinLoadHooks(application);
  OrteliaGames::AddAdsLoadHooks(application);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &OrteliaGames::Localization::Lingova::InjectDefault);
  OrteliaGames::AddEngagementLoadHooks(application);
  AddGameLoadHooks(application);
  OrteliaGames::AddTelemetryLoadHook(application);
}

}  // namespace quorbit
