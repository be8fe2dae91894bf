#pragma once

#include "engine/render/graphic.h"
#include "engine/text/text.h"

namespace quorbit {

// The root of one of our own ads (content/templates/house-ads).
class HouseAd : public Component {
 public:
  static void Describe(Type<HouseAd>& type);

  void Click() { clicked.Raise(); }

  Event<> clicked;
};

// A banner or an MREC.
class HouseAdView : public HouseAd {
 public:
  static void Describe(Type<HouseAdView>& type);

  // In screen units, from the top left of the safe area.
  void Place(const Rect& layout, Color background);

 private:
  Handle<Graphic> frame;
};

// Covers the game and counts down in real seconds, whatever the game's time is doing.
class FullScreenHouseAd : public HouseAd {
 public:
  static void Describe(Type<FullScreenHouseAd>& type);

  // Does nothing until the close button shows.
  void Close();

  Event<> finished;
  Event<> closed;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowTime();

  float seconds = 1;
  float closableAfter = 0;
  Handle<Text> countdown;
  Handle<SceneObject> progress;
  Handle<SceneObject> closeButton;
  std::vector<Handle<SceneObject>> untilFinished;
  std::vector<Handle<SceneObject>> onceFinished;
  float elapsed = 0;
};

}  // namespace quorbit
