/*
 * Registers the local implementation of each vendor interface with the runtime, so that code
 * asking for an interface gets the local one. It also hands the launch link to the deep links and
 * connects the runtime's faults to the crash reporter.
 */
#include "platform/local/local_vendors.h"

#include "platform/deep_links.h"
#include "platform/local/local_adjust.h"
#include "platform/local/local_admost.h"
#include "platform/local/local_amazon.h"
#include "platform/local/local_browser.h"
#include "platform/local/local_engine_services.h"
#include "platform/local/local_facebook.h"
#include "platform/local/local_firebase.h"
#include "platform/local/local_firebase_analytics.h"
#include "platform/local/local_max.h"
#include "platform/local/local_notification_center.h"
#include "platform/local/local_regulation_source.h"
#include "platform/local/local_review_manager.h"
#include "platform/local/local_usercentrics.h"
#include "platform/local/local_vibrator.h"

namespace quorbit {

void ProvideLocalVendors(Runtime& runtime) {
  runtime.Get<DeepLinks>().launchUrl = runtime.Get<DeviceFile>().launchUrl;
  runtime.Provide<IAdjustSdk, LocalAdjust>();
  runtime.Provide<IAdmostSdk, LocalAdmost>();
  runtime.Provide<IAmazonSdk, LocalAmazon>();
  runtime.Provide<IMaxSdk, LocalMax>();
  runtime.Provide<IBrowser, LocalBrowser>();
  runtime.Provide<IRegulationSource, LocalRegulationSource>();
  runtime.Provide<IUsercentricsSdk, LocalUsercentrics>();
  runtime.Provide<IEngineServices, LocalEngineServices>();
  runtime.Provide<IFacebookSdk, LocalFacebook>();
  // The inner call runs first and returns the app, which the analytics keep by reference and ask
  // whether it has started. The app must therefore outlive them.
  runtime.Provide<IFirebaseAnalytics, LocalFirebaseAnalytics>(runtime.Provide<IFirebaseApp, LocalFirebaseApp>());
  runtime.Provide<IFirebaseRemoteConfig, LocalFirebaseRemoteConfig>();
  // This constructor already works: it reads the device file and the kept notifications, so the
  // device file, data folder and clock have to be available by now.
  runtime.Provide<INotificationCenter, LocalNotificationCenter>();
  runtime.Provide<IReviewManager, LocalReviewManager>();
  runtime.Provide<IVibrator, LocalVibrator>();
  ICrashlytics& crashlytics = runtime.Provide<ICrashlytics, LocalCrashlytics>();
  runtime.faulted.Subscribe(&crashlytics, &ICrashlytics::LogException);
}

}  // namespace quorbit
