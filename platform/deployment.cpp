/*
 * Ties the deployment asset's fields to their names in the content and fetches that asset through
 * the resources.
 */
#include "platform/deployment.h"

namespace quorbit {

// Each text is the key its field is read by, so renaming one means renaming it in the content too.
void Deployment::Describe(Type<Deployment>& type) {
  type.Field("storePassPhrase", &Deployment::storePassPhrase);
  type.Field("timeServer", &Deployment::timeServer);
  type.Field("engineRegulationLookupUrl", &Deployment::engineRegulationLookupUrl);
  type.Field("googleRegulationLookupUrl", &Deployment::googleRegulationLookupUrl);
  type.Field("storePageUrl", &Deployment::storePageUrl);
  type.Field("socialPageUrl", &Deployment::socialPageUrl);
  type.Field("promotedGameStoreUrl", &Deployment::promotedGameStoreUrl);
  type.Field("promotedGameImpressionUrl", &Deployment::promotedGameImpressionUrl);
}

Deployment& Deployment::Current() { return *Handle(The<Resources>().Load<Deployment>("Config/deployment")); }

}  // namespace quorbit
