#pragma once

#include "platform/local/local_vendor.h"
#include "platform/regulation_source.h"

namespace quorbit {

enum class PrivacyLaw { None, Gdpr, Ccpa };

// By the region and subdivision of the device file.
PrivacyLaw LocalPrivacyLaw();

// The service "regulationLookup".
class LocalRegulationSource : public IRegulationSource, LocalVendor {
 public:
  LocalRegulationSource() : LocalVendor("regulationLookup") {}

  Future<std::string> Fetch() override;
};

}  // namespace quorbit
