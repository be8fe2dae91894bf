#pragma once

#include <map>
#include <string>

#include "sdk/ads/fronts/ad_front.h"

namespace quorbit::OrteliaGames::HalvaneModule {

class Halvane;

// The ad module's debug page: the state, settings and last records of each format, and buttons to work it by hand.
class HalvaneDebugger : public ModuleDebugger<HalvaneDebugger, Halvane, HalvaneConfig> {
 protected:
  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;

 private:
  struct LastRecords {
    AdDTO::Ptr ad;
    AdRevenueDTO::Ptr revenue;
  };

  // A format's part of the page. Its rows have the sort priorities from `first` on.
  struct Section {
    IAd& front;
    const IAdLoadRetryHandler& retry;
    const AdFormatTraits& traits;
    std::string name;
    std::string prefix;
    int first;
  };

  void AddGeneralRows();
  void AddSettings(int priority, std::initializer_list<const char*> fieldNames);
  void AddFormatRows(const Section& section, int statePriority);
  void AddRecordRows(const Section& section);
  void AddCapRows(const Section& section, const IAdCapHandler& cap);
  void AddViewButtons(const Section& section, IAdPartialScreen& front);
  void Show(IAd& front) const;

  std::map<const IAd*, LastRecords> lastRecords;  // By front.
  std::string testTag;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
