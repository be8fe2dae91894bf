#pragma once

#include "platform/advertising_id_client.h"

namespace quorbit {

// Answers the device file's `advertisingId`, unless the service of that name is set to fail or be silent.
class LocalAdvertisingIdClient : public AdvertisingIdClient {
 public:
  std::unique_ptr<Info> getAdvertisingIdInfo() override;
};

}  // namespace quorbit
