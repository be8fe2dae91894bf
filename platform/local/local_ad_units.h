#pragma once

#include "platform/local/house_ad.h"
#include "platform/local/local_vendor.h"
#include "platform/max_sdk.h"

namespace quorbit {

inline constexpr const char* kLocalMaxName = "applovin";

struct LocalAdFormat {
  std::string name;
  std::string address;  // Of its template.
  MaxAdCallbacks* callbacks = nullptr;
  bool rewards = false;
};

// One unit of the local MAX. It loads as the device file says, and reports from the worker's thread.
class LocalAdUnit : public Object, protected LocalVendor {
 public:
  LocalAdUnit(LocalAdFormat format, std::string id)
      : LocalVendor(kLocalMaxName), format(std::move(format)), id(std::move(id)) {}

  void Load();
  bool IsLoaded() const { return loaded; }

  std::string placement;
  std::string customData;

 protected:
  virtual void OnLoaded() {}

  HouseAd& Spawn();
  void ReportImpression();
  MaxAdInfo Info() const;

  template <class UnitEvent, class... Values>
  void Report(UnitEvent MaxAdCallbacks::*event, Values... details) const;

  const LocalAdFormat format;
  const std::string id;
  bool loaded = false;
  TaskHandle loading;

 private:
  void FinishLoad(const AdUnitBehaviour& behaviour);

  MaxAdInfo ad;
  int fills = 0;
};

class LocalFullScreenUnit : public LocalAdUnit {
 public:
  using LocalAdUnit::LocalAdUnit;

  void Show(const std::string& placementName, const std::string& data);
};

// A banner or an MREC. Each ad pays once, when it is first seen, and is replaced after some time in view.
class LocalViewUnit : public LocalAdUnit {
 public:
  static constexpr float kDensity = 3;
  static constexpr double kRefreshSeconds = 30;

  using LocalAdUnit::LocalAdUnit;

  // Without a position, the view's corner is at `offset`. A width of 0 is that of the safe area.
  void Create(std::optional<MaxAdPosition> at, Vec2 offset, Vec2 viewSize);
  void SetVisible(bool value);
  void Destroy();
  Rect Layout() const;

  Vec2 size{0};
  Color background;

 private:
  void OnLoaded() override;
  void Present();
  Task KeepUp();

  std::optional<MaxAdPosition> position;
  Vec2 corner{0};
  bool visible = false;
  bool paid = false;
  Handle<HouseAdView> view;
};

}  // namespace quorbit
