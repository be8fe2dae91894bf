#include "game/screens/panel/win_panel_wheel_controls.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

constexpr float kSweep = 180;      // Degrees from one edge of the wheel to the other.
constexpr float kRightAngle = 90;  // Half the sweep: the pin starts at the left edge.
constexpr float kFullTurn = 360;
constexpr float kCentreEdge = 345;     // The centre zone, read back on its negative side.
constexpr float kInnerLeftEdge = 310;  // The zones on the negative side that pay 2.
constexpr float kOuterRightEdge = 50;  // Beyond this on the positive side, and up to kInnerLeftEdge, pays 1.
constexpr float kInnerRightEdge = 15;  // The zones on the positive side that pay 2.
constexpr int kCentrePays = 5;
constexpr int kInnerPays = 2;
constexpr int kOuterPays = 1;
constexpr std::string_view kWheelSound = "compliment_wheel";
constexpr std::string_view kClaimTimesKey = "WinPanelClaimTimes";
constexpr std::string_view kClaimTimesFallback = "Claim x{0}";

// Up from 0 to `length` and back down, over and over.
float PingPong(double value, float length) {
  const double period = 2.0 * length;
  const double wrapped = std::clamp(value - std::floor(value / period) * period, 0.0, period);
  return static_cast<float>(length - std::abs(wrapped - length));
}

}  // namespace

float WheelPinAngle(double time, float speed) { return PingPong(time * speed, kSweep) - kRightAngle; }

int WheelMultiplier(float reportedAngle, int previous) {
  if (reportedAngle > kCentreEdge) return kCentrePays;
  if (reportedAngle > kInnerLeftEdge) return kInnerPays;
  if (reportedAngle > kOuterRightEdge) return kOuterPays;
  if (reportedAngle > kInnerRightEdge) return kInnerPays;
  if (reportedAngle > 0) return kCentrePays;
  return previous;
}

void WinPanelWheelControls::Describe(Type<WinPanelWheelControls>& type) {
  type.Field("wheelPin", &WinPanelWheelControls::wheelPin)
      .Field("claimLabel", &WinPanelWheelControls::claimLabel)
      .Field("wheelPinVuzedPointCount", &WinPanelWheelControls::wheelPinVuzedPointCount)
      .Field("maxWheelRotateCount", &WinPanelWheelControls::maxWheelRotateCount)
      .Field("wheelPinRotateSpeed", &WinPanelWheelControls::wheelPinRotateSpeed)
      .Handler("WinPanelWheelRotating", &WinPanelWheelControls::WinPanelWheelRotating);
}

// While the wheel is up, the claim's label is the wheel's to say; the plain claim's phrase comes back with it gone.
void WinPanelWheelControls::OnEnable() {
  winPanelWheel = WinPanelWheel::Rotating;
  if (claimLabel) {
    if (LocalizedText* phrase = claimLabel->Owner().Find<LocalizedText>()) phrase->SetEnabled(false);
  }
}

void WinPanelWheelControls::OnDisable() {
  if (claimLabel) {
    if (LocalizedText* phrase = claimLabel->Owner().Find<LocalizedText>()) phrase->SetEnabled(true);
  }
}

void WinPanelWheelControls::WinPanelWheelRotating() {
  if (wheelRotateCount < maxWheelRotateCount) winPanelWheel = WinPanelWheel::Rotating;
  if (Owner().IsActiveInHierarchy()) AudioManager::Instance()->PlaySFX(std::string(kWheelSound), true);
}

void WinPanelWheelControls::WinPanelWheelStopped(std::function<void()> callback) {
  winPanelWheel = WinPanelWheel::Stopped;
  AudioManager::Instance()->StopSFX(false);
  afterWinPanelWheelStopAction = std::move(callback);
}

void WinPanelWheelControls::RotateWheel() {
  switch (winPanelWheel) {
    case WinPanelWheel::Stopped: GiveVuzedPoints(); break;
    case WinPanelWheel::Rotating:
      if (wheelPin) wheelPin->rotation = WheelPinAngle(The<Clock>().Time(), wheelPinRotateSpeed);
      break;
    case WinPanelWheel::VuzedPointsGiven: break;
  }
  ShowClaimMultiplier(winPanelWheel == WinPanelWheel::Rotating ? MultiplierUnderPin() : wheelPinMultiplier);
}

int WinPanelWheelControls::MultiplierUnderPin() const {
  float reported = wheelPin ? std::fmod(wheelPin->rotation, kFullTurn) : 0;
  if (reported < 0) reported += kFullTurn;
  return WheelMultiplier(reported, wheelPinMultiplier);
}

void WinPanelWheelControls::ShowClaimMultiplier(int multiplier) {
  if (!claimLabel) return;
  claimLabel->text = Format(The<Localization>().Translate(kClaimTimesKey, kClaimTimesFallback), multiplier);
}

void WinPanelWheelControls::GiveVuzedPoints() {
  wheelPinMultiplier = MultiplierUnderPin();
  ++wheelRotateCount;
  totalVuzedPoint = wheelPinVuzedPointCount * wheelRotateCount * wheelPinMultiplier;
  // Cleared before the call, which may stop the wheel again.
  const std::function<void()> action = std::exchange(afterWinPanelWheelStopAction, nullptr);
  winPanelWheel = WinPanelWheel::VuzedPointsGiven;
  if (action) action();
}

}  // namespace quorbit
