/*
 * Builds the debug page from rows whose numbers set their order. InitializeRequiredParameters
 * subscribes to the fronts' ad and revenue events and keeps the latest of each in lastRecords; it
 * has to run before InitializeOptionalParameters, whose record rows look the fronts up there. Each
 * format has a block of 100 numbers, from 100 for the banner to 500 for the MREC, which shared
 * helpers fill by offsets. The rows hold getters, so they show the state at the time they are
 * read.
 */
#include "sdk/ads/halvane_debugger.h"

#include <algorithm>

#include "sdk/ads/halvane.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

// Where each group of rows begins within its section.
constexpr int kCapRows = 9;
// The nine record rows take offsets 40 to 48, right up to the thresholds at 49 and 50, so a tenth
// would share a number with them.
constexpr int kRecordRows = 40;
constexpr int kThresholdRows = 49;
constexpr int kButtons = 60;

std::string Joined(const HalvaneConfig::Thresholds& thresholds) {
  std::vector<std::string> texts;
  for (const int threshold : thresholds) texts.push_back(ToText(threshold));
  return Join(texts, ",");
}

}  // namespace

void HalvaneDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  if (const IMediationService* service = Halvane::Service()) {
    AddRequiredView<bool>(std::string(service->PackageName()), [service] { return service->Ready(); });
  }
  for (IAd* front : std::initializer_list<IAd*>{&Halvane::Banner(), &Halvane::Interstitial(), &Halvane::RewardedVideo(),
                                                &Halvane::AppOpen(), &Halvane::Mrec()}) {
    // A front already in the map has its handlers; a second run must not subscribe them again.
    if (lastRecords.contains(front)) continue;
    // The handlers hold this reference. A std::map does not move its entries on insertion, so
    // adding the next front leaves it valid.
    LastRecords& last = lastRecords[front];
    front->AdDataObtained.Subscribe([&last](const AdDTO::Ptr& ad) { last.ad = ad; });
    front->RevenueDataObtained.Subscribe(
        [&last](const AdDTO::Ptr&, const AdRevenueDTO::Ptr& revenue) { last.revenue = revenue; });
  }
}

void HalvaneDebugger::InitializeOptionalParameters() {
  const auto sectionOf = [](auto& front, const char* name, const char* prefix, int first) {
    // One front fills the first three members, as an IAd, as a retry handler and by its traits.
    // That takes its concrete type, hence the generic lambda.
    return Section{front, front, front.traits, name, prefix, first};
  };
  AddGeneralRows();

  const Section banner = sectionOf(Halvane::Banner(), "Banner", "Banner", 100);
  AddSettings(101, {"AutoLoadBannerAfterInit", "AutoShowBannerAfterLoad"});
  AddFormatRows(banner, 103);
  AddViewButtons(banner, Halvane::Banner());

  const Section interstitial = sectionOf(Halvane::Interstitial(), "Interstitial", "Interstitial", 200);
  // Settings take 201 to 204, state rows 206 to 208 and cap rows 209 to 211, so state rows must
  // end before offset 9.
  AddSettings(201, {"AutoLoadInterstitialAfterInit", "AutoLoadInterstitialAfterClose", "FirstInterstitialShowCap",
                    "InterstitialShowCap"});
  AddFormatRows(interstitial, 206);
  AddCapRows(interstitial, Halvane::Interstitial());

  AddSettings(301, {"AutoLoadRewardedVideoAfterInit", "AutoLoadRewardedVideoAfterClose"});
  AddFormatRows(sectionOf(Halvane::RewardedVideo(), "RewardedVideo", "RewardedVideo", 300), 303);

  // The empty prefix leaves rows such as IsLoaded and Load bare, while the retry and threshold
  // rows still start with AppOpen.
  const Section appOpen = sectionOf(Halvane::AppOpen(), "AppOpen", "", 400);
  AddSettings(402, {"AutoLoadAppOpenAfterInit", "AutoLoadAppOpenAfterClose", "FirstAppOpenShowCap", "AppOpenShowCap"});
  AddFormatRows(appOpen, 406);
  AddCapRows(appOpen, Halvane::AppOpen());

  const Section mrec = sectionOf(Halvane::Mrec(), "Mrec", "Mrec", 500);
  AddSettings(501, {"AutoLoadMrecAfterInit"});
  AddFormatRows(mrec, 503);
  AddViewButtons(mrec, Halvane::Mrec());
}

void HalvaneDebugger::AddGeneralRows() {
  AddOptionalButton("OpenDebugMenu", &Halvane::OpenDebugMenu, 1);
  AddOptionalView<std::string>(
      "TestTag", [this] { return testTag; }, [this](std::string tag) { testTag = std::move(tag); }, 600);
  AddOptionalButton(
      "ClearTestTag", [this] { testTag.clear(); }, 601);
  AddOptionalView<bool>("FirstSession", &Halvane::FirstSession, {}, 602);
  AddSettings(608, {"CumulativeEcpmEvents", "MaxEcpmThreshold"});
  AddSettings(611, {"SendEcpmEventsToAdjust", "SendAdRevenueEventsToAdjust", "SendEcpmEventsToFirebase",
                    "SendAdRevenueEventsToFirebase"});
  AddSettings(617, {"OpenMediationDebuggerOnTestDevices"});
}

void HalvaneDebugger::AddSettings(int priority, std::initializer_list<const char*> fieldNames) {
  for (const char* name : fieldNames) {
    // Looked up once, by its name in HalvaneConfig::Describe; the value is read from the config at
    // each call of the getter.
    const FieldInfo* field = TypeOf<HalvaneConfig>().FindField(name);
    AddOptionalView<Value>(
        name, [field] { return Value::CopyOf(field->In(&*ModuleConfig())); }, {}, priority++);
  }
}

void HalvaneDebugger::AddFormatRows(const Section& section, int statePriority) {
  IAd& front = section.front;
  // Captures the retry handler itself, since the Section is a local of the caller and gone when
  // the row is read later.
  AddOptionalView<int>(
      section.name + "RetryAttempt", [&retry = section.retry] { return retry.RetryAttempt; }, {}, section.first);
  for (const auto& [name, state] :
       {std::pair("IsLoading", &IAd::IsLoading), {"IsLoaded", &IAd::IsLoaded}, {"IsShowing", &IAd::IsShowing}}) {
    AddOptionalView<bool>(section.prefix + name, std::bind_front(state, &front), {}, statePriority++);
  }
  AddRecordRows(section);

  int priority = section.first + kThresholdRows;
  for (const auto& [name, list] : {std::pair("EcpmEventThresholds", section.traits.ecpmThresholds),
                                   {"CumulativeRevenueEventThresholds", section.traits.cumulativeRevenueThresholds}}) {
    // The pointer to member is copied because the loop's pair does not outlive the loop.
    AddOptionalView<std::string>(
        section.name + name, [list = list] { return Joined((*ModuleConfig()).*list); }, {}, priority++);
  }

  AddOptionalButton(
      section.prefix + "Load", [&front] { front.Load(); }, section.first + kButtons);
  AddOptionalButton(
      section.prefix + "Show", [this, &front] { Show(front); }, section.first + kButtons + 1);
}

void HalvaneDebugger::AddRecordRows(const Section& section) {
  const LastRecords& last = lastRecords.at(&section.front);
  int priority = section.first + kRecordRows;
  const auto add = [&](const char* name, const auto& record, auto member) {
    // Refers to the pointer inside lastRecords, not to a copy, so the text follows each new record
    // and is empty until the first arrives.
    const auto text = [&record, member] { return record ? ToText(std::invoke(member, *record)) : std::string(); };
    AddOptionalView<std::string>(section.prefix + name, text, {}, priority++);
  };
  add("Source", last.ad, &AdDTO::Source);
  add("Revenue", last.revenue, &AdRevenueDTO::Revenue);
  add("LoadingDuration", last.ad, &AdDTO::LoadingDuration);
  add("WaterfallLatency", last.ad, &AdDTO::WaterfallLatency);
  add("Id", last.ad, &AdDTO::Id);
  add("Tag", last.ad, &AdDTO::Tag);
  add("CreativeId", last.ad, &AdDTO::CreativeId);
  // Taken from the revenue record, so these stay empty until revenue is reported, even when the ad
  // rows are filled.
  add("Ecpm", last.revenue, &AdRevenueDTO::Ecpm);
  add("EcpmInDollar", last.revenue, &AdRevenueDTO::EcpmInDollar);
}

void HalvaneDebugger::AddCapRows(const Section& section, const IAdCapHandler& cap) {
  int priority = section.first + kCapRows;
  AddOptionalView<bool>(
      section.prefix + "IsCapped", [&cap] { return cap.IsCapped(); }, {}, priority++);
  // A negative cooldown is shown as 0: -12.5 gives 0.
  AddOptionalView<float>(
      section.prefix + "Cooldown", [&cap] { return static_cast<float>(std::max(cap.Cooldown(), 0.0)); }, {},
      priority++);
  AddOptionalView<std::string>(
      section.prefix + "NextShowTime", [&cap] { return ToText(cap.NextShowTime()); }, {}, priority);
}

void HalvaneDebugger::AddViewButtons(const Section& section, IAdPartialScreen& front) {
  AddOptionalButton(
      section.prefix + "Hide", [&front] { front.Hide(); }, section.first + kButtons + 2);
  AddOptionalButton(
      section.prefix + "Destroy", [&front] { front.Destroy(); }, section.first + kButtons + 3);
}

void HalvaneDebugger::Show(IAd& front) const {
  // The rewarded front goes through its overload with callbacks, so that the log tells how the
  // show ended.
  if (&front != &Halvane::RewardedVideo()) return front.Show(testTag);
  Halvane::RewardedVideo().Show([] { Halvane::Log().Info("Rewarded Video watched"); },
                                [] { Halvane::Log().Info("Rewarded Video aborted"); }, testTag);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule
