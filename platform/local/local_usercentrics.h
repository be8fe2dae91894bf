#pragma once

#include <set>

#include "engine/scene/resources.h"
#include "platform/local/local_vendor.h"
#include "platform/usercentrics.h"

namespace quorbit {

// What one switch of the second layer stands for.
struct ConsentCategory {
  static void Describe(Type<ConsentCategory>& type);

  std::vector<std::string> templates;
  std::vector<int> purposes;             // Of the TCF.
  std::vector<int> vendors;              // Of the TCF.
  std::vector<std::uint64_t> providers;  // Of Additional Consent.
};

class LocalConsentConfig : public Asset {
 public:
  static void Describe(Type<LocalConsentConfig>& type);
  static const LocalConsentConfig& Current();

  OrderedMap<std::string, ConsentCategory> categories;
  TemplateRef firstLayer;
  TemplateRef secondLayer;
};

// The services "usercentrics" (its start) and "usercentricsTcf" (the TCF data). It asks wherever a privacy law
// applies, until the player has chosen, and keeps the choice in the preferences.
class LocalUsercentrics : public IUsercentricsSdk, LocalVendor {
 public:
  // The names of the categories that the player allows.
  using Choice = std::set<std::string>;

  LocalUsercentrics() : LocalVendor("usercentrics") {}

  static LocalUsercentrics& Current() { return dynamic_cast<LocalUsercentrics&>(The<IUsercentricsSdk>()); }
  static Choice Everything();
  // Nothing is allowed until the player has chosen.
  static Choice Allowed();

  // Keeps the choice and announces it.
  void Choose(const Choice& allowed);

  void Initialize(const Setup& setup, std::function<void(const ReadyStatus&)> onReady,
                  std::function<void(const std::string&)> onError) override;
  std::optional<CmpData> GetCmpData() const override;
  void GetTcfData(std::function<void(const TcfData&)> done) override;
  std::optional<AdditionalConsentModeData> GetAdditionalConsentModeData() const override;
  void ShowFirstLayer(std::function<void()> onDismissed) override;
  void ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismissed) override;
};

}  // namespace quorbit
