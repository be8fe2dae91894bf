/*
 * Names the fields of Device for reflection, by which a DeviceFile's device entry is read; the
 * names are that entry's keys.
 */
#include "platform/device.h"

namespace quorbit {

void Device::Describe(Type<Device>& type) {
  type.Field("language", &Device::language)
      .Field("region", &Device::region)
      .Field("model", &Device::model)
      .Field("operatingSystem", &Device::operatingSystem)
      .Field("deviceId", &Device::deviceId)
      .Field("apiLevel", &Device::apiLevel)
      .Field("safeArea", &Device::safeArea);
}

}  // namespace quorbit
