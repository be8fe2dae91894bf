#include "platform/local/local_adjust.h"

#include "engine/core/worker.h"

namespace quorbit {
namespace {

std::string Setting(const std::string& key, const std::string& fallback) {
  const std::string* value = The<DeviceFile>().remote["adjust"].Find(key);
  return value ? *value : fallback;
}

std::string Adid() { return "adid-" + The<Device>().deviceId; }

AdjustAttribution Attribution() {
  return {.network = Setting("network", "Organic"),
          .trackerName = Setting("trackerName", "Organic"),
          .trackerToken = Setting("trackerToken", "organic")};
}

void Report(const AdjustConfig::OutcomeCallback& callback, bool ok, std::string eventToken = {}) {
  if (callback)
    callback({ok ? "Tracked" : "Refused", The<Clock>().UtcNow().ToText("o"), Adid(), std::move(eventToken)});
}

}  // namespace

void LocalAdjust::InitSdk(AdjustConfig value) {
  config = std::move(value);
  Record("init", {{"environment", ToText(config.Environment)}});
  Answer([this](bool ok) {
    Report(ok ? config.onSessionSuccess : config.onSessionFailure, ok);
    if (!ok) return;
    if (config.onAttribution) The<Worker>().Run(std::bind_front(config.onAttribution, Attribution()));
    const std::string link = Setting("deferredDeeplink", "");
    if (config.onDeferredDeeplink && !link.empty()) config.onDeferredDeeplink(link);
  });
}

void LocalAdjust::GetAdid(std::function<void(const std::string&)> done) {
  Answer([done](bool ok) {
    if (ok) done(Adid());
  });
}

void LocalAdjust::GetAttribution(std::function<void(const AdjustAttribution&)> done) {
  Answer([done](bool ok) {
    if (ok) done(Attribution());
  });
}

void LocalAdjust::TrackEvent(const AdjustEvent& event) {
  Details details;
  for (const auto& [key, value] : event.callbackParameters) details[key] = value;
  if (event.revenue) {
    details["revenue"] = *event.revenue;
    details["currency"] = event.currency;
  }
  Record(event.token, details);
  Answer(
      [this, token = event.token](bool ok) { Report(ok ? config.onEventSuccess : config.onEventFailure, ok, token); });
}

void LocalAdjust::TrackAdRevenue(const AdjustAdRevenue& revenue) {
  Record("adRevenue", {{"source", revenue.source},
                       {"revenue", revenue.revenue},
                       {"currency", revenue.currency},
                       {"network", revenue.network},
                       {"unit", revenue.unit},
                       {"placement", revenue.placement}});
}

void LocalAdjust::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
  Details details{{"partner", sharing.partner}};
  for (const auto& [key, value] : sharing.granularOptions) details[key] = value;
  for (const auto& [key, value] : sharing.partnerSharingSettings) details[key] = value;
  Record("thirdPartySharing", details);
}

}  // namespace quorbit
