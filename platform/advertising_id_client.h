#pragma once

#include <memory>
#include <string>

namespace quorbit {

// The phone's advertising-id service: The<AdvertisingIdClient>(). Main thread only; a call that fails throws.
class AdvertisingIdClient {
 public:
  class Info {
   public:
    virtual ~Info() = default;
    virtual std::string getId() const = 0;
  };

  virtual ~AdvertisingIdClient() = default;
  virtual std::unique_ptr<Info> getAdvertisingIdInfo() = 0;
};

}  // namespace quorbit
