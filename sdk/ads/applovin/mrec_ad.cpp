/*
 * Runs the medium rectangle by passing load, show, hide and destroy on to MAX and reporting each
 * step to the base class. MAX's answers arrive through the handlers set up in Initialize, which
 * must therefore run before the first load. No id is handed to the base, so Listen filters nothing
 * out.
 */
#include "sdk/ads/applovin/mrec_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

void MrecAd::Initialize() {
  using Id = IMaxSdk::Id;
  MaxAdCallbacks& callbacks = Max().callbacks.MRec;
  Listen(callbacks.OnAdLoadedEvent, [this](Id id, const MaxAdInfo& info) {
    Trace("OnMrecAdLoaded: {0}", id);
    Trace("{0}", info);
    ReportViewLoaded(info);
  });
  Listen(callbacks.OnAdLoadFailedEvent, [this](Id id, const MaxErrorInfo& error) {
    ServiceLog().Error("OnMrecAdLoadFailed: " + id);
    ServiceLog().Error(ToText(error));
    ReportViewFailed(error);
  });
  Listen(callbacks.OnAdClickedEvent, [this](Id id, const MaxAdInfo&) {
    Trace("OnMrecAdClicked: {0}", id);
    Clicked.Raise();
  });
  Listen(callbacks.OnAdRevenuePaidEvent, [this](Id id, const MaxAdInfo& info) {
    Trace("OnMrecAdRevenuePaid: {0}", id);
    ReportRevenue(info);
  });
  Listen(callbacks.OnAdExpandedEvent, [](Id id, const MaxAdInfo&) { Trace("OnMrecAdExpanded: {0}", id); });
  Listen(callbacks.OnAdCollapsedEvent, [](Id id, const MaxAdInfo&) { Trace("OnMrecAdCollapsed: {0}", id); });
}

void MrecAd::Load() {
  // A view that is loaded or on its way is left alone, so CreateMRec is not called again for it.
  if (DefersLoad() || isLoaded || isLoading) return;
  if (!Enabled()) return ServiceLog().Error("Mrec ID is invalid");
  BeginRecords("MREC");
  // There is no separate load call, because creating the view makes MAX fetch an ad.
  Max().CreateMRec(UnitId(), MaxAdPosition::Centered);
  Max().SetMRecCustomData(UnitId(), CustomData());
  ReportLoading();
}

void MrecAd::Show(const std::string& adTag) {
  // Without a tag, the placement set by an earlier show stays in force.
  if (!adTag.empty()) Max().SetMRecPlacement(UnitId(), adTag);
  Max().ShowMRec(UnitId());
  ReportShown();
}

void MrecAd::Hide() {
  Max().HideMRec(UnitId());
  ReportHidden();
}

void MrecAd::Destroy() {
  Max().DestroyMRec(UnitId());
  ReportDestroyed();
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
