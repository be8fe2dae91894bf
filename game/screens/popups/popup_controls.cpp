/*
 * Fills a simple popup with a text or a picture and ties the popup flag of the game manager to the
 * popup's life. Enabling sets the flag; HintClose and the destruction clear it. A hint also
 * watches the game state at each fixed step and destroys its owner on success.
 */
#include "game/screens/popups/popup_controls.h"

#include "game/flow/game_manager.h"
#include "game/flow/popup_manager.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_manager.h"

namespace quorbit {
namespace {

// Does nothing without a game manager, so OnDestroy can call it while the game is being torn down.
void SetGate(bool open) {
  if (const Handle<GameManager> game = GameManager::IsCreated() ? GameManager::Instance() : nullptr) {
    game->SetIsPopupActive(open);
  }
}

}  // namespace

void PopupControls::Describe(Type<PopupControls>& type) {
  type.Base<BaseControls>()
      .Field("text", &PopupControls::text)
      .Field("image", &PopupControls::image)
      .Field("isHint", &PopupControls::isHint)
      .Handler("HintClose", &PopupControls::HintClose)
      .Handler("NotAvailablePopupClose", &PopupControls::NotAvailablePopupClose);
}

void PopupControls::OnEnable() {
  BaseControls::OnEnable();
  SetGate(true);
  if (isHint) Vibration::Vibrate(VibrationTypes::ImpactMedium);
}

void PopupControls::OnFixedUpdate() {
  if (!isHint || !GameManager::IsCreated() || GameManager::Instance()->State() != GameState::Success) return;
  // Cleared before the destruction, so the test above fails should another step still reach this
  // object.
  isHint = false;
  // Gone for good, with its gate: a hint only hidden, perhaps half-way through its closing, came back later as an
  // empty shield over the screen that took every touch.
  Owner().Destroy();
}

void PopupControls::OnDestroy() { SetGate(false); }

void PopupControls::SetText(std::string input) {
  // The picture is hidden even if there is no text component to show in its place; SetImage
  // mirrors this.
  if (image) image->Owner().SetActive(false);
  if (!text) return;
  text->Owner().SetActive(true);
  text->text = input;
  AppManager::Instance()->CheckAndFixRTL(*text, input);
}

void PopupControls::SetImage(PictureRef input) {
  if (text) text->Owner().SetActive(false);
  if (!image) return;
  image->Owner().SetActive(true);
  image->art = std::move(input);
}

void PopupControls::HintClose() {
  // The qualified name runs the base class's own version, whatever a subclass overrides.
  BaseControls::OnDisable();
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  SetGate(false);
}

void PopupControls::NotAvailablePopupClose() {
  BaseControls::OnDisable();
  PopupManager::Instance()->ExitNotAvailablePopup();
}

}  // namespace quorbit
