#include "platform/local/local_advertising_id_client.h"

#include "platform/local/device_file.h"

namespace quorbit {
namespace {

class LocalInfo : public AdvertisingIdClient::Info {
 public:
  std::string getId() const override { return id; }

 private:
  const std::string id = The<DeviceFile>().advertisingId;
};

}  // namespace

std::unique_ptr<AdvertisingIdClient::Info> LocalAdvertisingIdClient::getAdvertisingIdInfo() {
  if (The<DeviceFile>().Service("advertisingId").outcome != ServiceBehaviour::Outcome::Ok) {
    throw Error("the advertising-id service is not available");
  }
  return std::make_unique<LocalInfo>();
}

}  // namespace quorbit
