#pragma once

#include <string>

#include "engine/scene/resources.h"

namespace quorbit {

// Hosts, keys and secrets: content/config/deployment.yaml. An empty host means that nobody is contacted.
class Deployment : public Asset {
 public:
  static void Describe(Type<Deployment>& type);
  static Deployment& Current();

  std::string storePassPhrase;
  std::string timeServer;  // "host" or "host:port".
  std::string engineRegulationLookupUrl;
  std::string googleRegulationLookupUrl;
};

}  // namespace quorbit
