/*
 * Gives the MAX ads their settings and log, both taken from the service's single instance, and
 * holds back loads while an ad is blocked.
 */
#include "sdk/ads/applovin/applovin_ad.h"

#include "sdk/ads/applovin/applovin_mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

const ApplovinMediationServiceConfig& Settings() {
  return *Handle<ApplovinMediationServiceConfig>(ApplovinMediationService::Instance().ServiceConfig());
}

ILog& ServiceLog() { return ApplovinMediationService::Instance().Logger(); }

void IApplovinAd::BlockLoad() {
  _blockLoad = true;
  Trace(lines.blocked, LogName());
}

void IApplovinAd::UnblockLoad() {
  _blockLoad = false;
  Trace(lines.unblocked, LogName());
  // Clears the request before loading, so three deferred calls lead to one Load here and the next
  // unblocking starts none.
  if (!std::exchange(_loadRequested, false)) return;
  Trace(lines.resumed, LogName());
  Load();
}

bool IApplovinAd::DefersLoad() {
  if (!_blockLoad) return false;
  Trace(lines.deferred, LogName());
  _loadRequested = true;
  return true;
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
