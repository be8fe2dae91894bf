#include "platform/local/local_vendors.h"

#include "platform/local/local_adjust.h"
#include "platform/local/local_admost.h"
#include "platform/local/local_engine_services.h"
#include "platform/local/local_facebook.h"
#include "platform/local/local_firebase.h"

namespace quorbit {

void ProvideLocalVendors(Runtime& runtime) {
  runtime.Provide<IAdjustSdk, LocalAdjust>();
  runtime.Provide<IAdmostSdk, LocalAdmost>();
  runtime.Provide<IEngineServices, LocalEngineServices>();
  runtime.Provide<IFacebookSdk, LocalFacebook>();
  runtime.Provide<IFirebaseApp, LocalFirebaseApp>();
  runtime.Provide<IFirebaseRemoteConfig, LocalFirebaseRemoteConfig>();
  ICrashlytics& crashlytics = runtime.Provide<ICrashlytics, LocalCrashlytics>();
  runtime.faulted.Subscribe(&crashlytics, &ICrashlytics::LogException);
}

}  // namespace quorbit
