#pragma once

#include "sdk/ads/fronts/ad_front.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The front of a format that covers the game.
class FullScreenFront : public AdFront<IAdFullScreen> {
 public:
  // Whether the last show found the banner up, and so hid it until the close.
  bool WillHideBannerOnShown = false;

 protected:
  struct Behaviour {
    bool hidesBanner;
    bool HalvaneConfig::*autoLoadAfterClose;
    std::string_view autoLoadMessage;
  };

  FullScreenFront(const AdFormatTraits& traits, const Behaviour& behaviour) : AdFront(traits), behaviour(behaviour) {}

  void Listen(IAdFullScreen& ad) override;
  void OnShown(const AdDTO::Ptr& ad) override;
  virtual void OnFailedToShow() = 0;
  // Brings the banner back, announces the close, and loads the next ad.
  virtual void OnClosed(bool completed);

  bool AutoLoadsAfterClose() const;
  void AutoLoad();

 private:
  const Behaviour behaviour;
};

// A full-screen front with a stored time before which it should not be shown. It always closes with true.
class CappedFront : public FullScreenFront, public IAdCapHandler {
 public:
  double Cooldown() const override;
  DateTime NextShowTime() const override;
  void SetNextShowTime(DateTime utc) override;

 protected:
  struct Cap {
    const char* storeKey;
    int HalvaneConfig::*firstSessionSeconds;
    int HalvaneConfig::*afterCloseSeconds;
    LogLevel waitLevel;
    std::string_view waitMessage;
  };

  CappedFront(const AdFormatTraits& traits, const Behaviour& behaviour, const Cap& cap)
      : FullScreenFront(traits, behaviour), cap(cap) {}

  void Listen(IAdFullScreen& ad) override;
  void OnFailedToShow() override;
  void OnClosed(bool completed) override;

 private:
  void Arm(int HalvaneConfig::*seconds);
  void LogNextShowTime() const;

  const Cap cap;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
