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
  // Pages that the game opens: its own store page, its social-media page, and a promoted game's store page with the
  // link that counts its impressions.
  std::string storePageUrl;
  std::string socialPageUrl;
  std::string promotedGameStoreUrl;
  std::string promotedGameImpressionUrl;
};

}  // namespace quorbit
