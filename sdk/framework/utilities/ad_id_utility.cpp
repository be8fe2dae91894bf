/*
 * Answers requests for the advertising id from a cached string, or queues a fetch on the main
 * thread and answers from there.
 */
#include "sdk/framework/utilities/ad_id_utility.h"

#include <mutex>

#include "platform/advertising_id_client.h"
#include "sdk/framework/logging/log_manager.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"

namespace quorbit::OrteliaGames::inline Toolery {
namespace {

class AdIdCache {
 public:
  std::string Id() const {
    const std::lock_guard lock(mutex);
    return _value;
  }

  std::string Fetch() {
    std::string id;
    try {
      // Needs no lock, because Fetch runs only in dispatched callbacks. Requests queued before the
      // first fetch each call it, and the later ones reuse this object.
      if (!AdInfo) AdInfo = The<AdvertisingIdClient>().getAdvertisingIdInfo();
      id = AdInfo->getId();
    } catch (const std::exception&) {
      LogManager::GetLogger("AdIdUtility").Error("Error while fetching Ad ID", std::current_exception());
    }
    // Locked only for the assignment, so Id() on another thread never waits for the platform call.
    const std::lock_guard lock(mutex);
    return _value = id;
  }

 private:
  std::unique_ptr<AdvertisingIdClient::Info> AdInfo;
  mutable std::mutex mutex;
  std::string _value;
};

}  // namespace

void AdIdUtility::FetchAndDo(Callback callback) {
  if (const std::string known = The<AdIdCache>().Id(); !known.empty()) {
    if (callback) callback(known);
    return;
  }
  MainThreadDispatcher::Enqueue([callback = std::move(callback)] {
    const std::string id = The<AdIdCache>().Fetch();
    if (callback) callback(id);
  });
}

}  // namespace quorbit::OrteliaGames::inline Toolery
