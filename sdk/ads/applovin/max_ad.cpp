/*
 * Turns the answers of the MAX SDK into the flags, records and events that the ad classes share.
 * BeginRecords starts a fresh set of records, and the Report methods fill them in and raise the
 * matching events. MaxViewAd adds the life of a view: ReportLoading opens it, ReportDestroyed
 * closes it, and load results that come after the closing are ignored. BidThenLoad stands apart
 * and puts an Amazon request in front of a MAX load.
 */
#include "sdk/ads/applovin/max_ad.h"

#include "engine/core/json.h"
#include "engine/scene/application.h"
#include "platform/device.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// Success and failure both hand their answer to MAX and then queue the load, so a failed bid does
// not stop the ad. The lambda copies the unit id and the load function, since the answer can come
// after this function has returned.
void BidThenLoad(AmazonAdRequest& request, SetLocalExtraParameter set, const std::string& unitId,
                 const std::function<void()>& load) {
  const auto handOver = [set, unitId, load](const std::string& key, const std::string& answer) {
    (Max().*set)(unitId, key, answer);
    MainThreadDispatcher::Enqueue(load);
  };
  // Both callbacks are set before LoadAd, so that an early answer finds them.
  request.onSuccess = std::bind_front(handOver, AMAZON_AD_RESPONSE);
  request.onFailedWithError = std::bind_front(handOver, AMAZON_AD_ERROR);
  request.LoadAd();
}

template <class Base>
MaxAd<Base>::MaxAd(std::optional<std::string> ownId)
    : ownId(std::move(ownId)),
      ExtraParameters{{"app_version", The<Application>().Version()},
                      {"device_model", The<Device>().model},
                      {"os_version", The<Device>().operatingSystem}} {}

template <class Base>
std::string MaxAd<Base>::CustomData() const {
  return ToJson(ExtraParameters);
}

template <class Base>
void MaxAd<Base>::BeginRecords(std::string_view format) {
  // New objects are made and the old ones are not cleared, so a listener that still holds an
  // earlier record keeps its values.
  this->data = std::make_shared<AdDTO>();
  this->data->Id = UnitId();
  this->data->Format = format;
  this->data->MediationSource = "AppLovin";
  this->errorData = std::make_shared<AdErrorDTO>();
  this->revenueData = std::make_shared<AdRevenueDTO>();
}

template <class Base>
void MaxAd<Base>::ReportLoaded(const MaxAdInfo& info) {
  // Somebody else may have loaded the unit.
  if (!this->data) BeginRecords(info.AdFormat);
  // Cleared before the events, so listeners do not see a load still in progress.
  this->isLoading = false;
  revenue = info.Revenue;
  this->Loaded.Raise();
  this->LoadedStatusChanged.Raise();

  AdDTO& ad = *this->data;
  ad.EndLoadingTime = DateTimeUtility::UtcNow();
  ad.Id = info.AdUnitIdentifier;
  ad.Tag = info.Placement;
  ad.Format = info.AdFormat;
  ad.Source = info.NetworkName;
  ad.Country = Max().GetSdkConfiguration().CountryCode;
  ad.CreativeId = info.CreativeIdentifier;
  ad.NetworkPlacement = info.NetworkPlacement;
  ad.WaterfallLatency = info.WaterfallInfo.LatencyMillis;
  ad.SetEcpm(info.Revenue);
  this->AdDataObtained.Raise(this->data);
}

template <class Base>
void MaxAd<Base>::ReportFailure(Event<>& failed, AdOpError operation, const MaxErrorInfo& error) {
  // Listeners read the reason, and may start a load, which replaces the records.
  const AdDTO::Ptr ad = this->data;
  const auto failure = std::make_shared<AdErrorDTO>(AdErrorDTO{ToText(error.Code), operation});
  this->errorData = failure;
  // The record is null if none was begun, and listeners then get the error with a null ad.
  if (ad) ad->EndLoadingTime = DateTimeUtility::UtcNow();
  failed.Raise();
  this->ErrorDataObtained.Raise(ad, failure);
}

template <class Base>
void MaxAd<Base>::ReportRevenue(const MaxAdInfo& info) {
  this->revenueData = std::make_shared<AdRevenueDTO>();
  this->revenueData->SetRevenue(info.Revenue);
  this->RevenueDataObtained.Raise(this->data, this->revenueData);
}

// The template bodies are in a source file, so other files can link only against the bases
// instantiated here. A new base needs its own line.
template class MaxAd<FullScreenServiceAd>;
template class MaxAd<PartialScreenServiceAd>;

void MaxViewAd::ReportLoading() {
  // Clearing isDestroyed makes the view's load callbacks count again.
  isLoaded = isShowing = isDestroyed = false;
  isLoading = true;
  LoadedStatusChanged.Raise();
}

void MaxViewAd::ReportViewLoaded(const MaxAdInfo& info) {
  // The callback was on its way when the view went. Believing it would refuse every later load.
  if (isDestroyed) return;
  isLoaded = true;
  ReportLoaded(info);
  // The wait for the view's next ad starts here.
  data->StartLoadingTime = DateTimeUtility::UtcNow();
}

void MaxViewAd::ReportViewFailed(const MaxErrorInfo& error) {
  if (isDestroyed) return;
  // Both flags are cleared before the event, so a listener that reacts to the failure sees a view
  // that is neither loading nor loaded.
  isLoaded = isLoading = false;
  ReportFailure(FailedToLoad, AdOpError::Load, error);
}

void MaxViewAd::ReportShown() {
  isShowing = true;
  Shown.Raise(data);
}

void MaxViewAd::ReportHidden() {
  isShowing = false;
  Hidden.Raise();
}

void MaxViewAd::ReportDestroyed() {
  isShowing = isLoaded = isLoading = false;
  // Set before Destroyed is raised, so listeners already see it, and it stays set until
  // ReportLoading.
  isDestroyed = true;
  Destroyed.Raise();
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
