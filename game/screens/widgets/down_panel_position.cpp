/*
 * Writes one constant local position from the start call, an endless waiting task and a registered
 * handler, so repeated calls never add up.
 */
#include "game/screens/widgets/down_panel_position.h"

namespace quorbit {

void DownPanelPosition::Describe(Type<DownPanelPosition>& type) {
  type.Handler("SetPosition", &DownPanelPosition::SetPosition);
}

void DownPanelPosition::SetPosition() { Owner().SetLocalPosition(kPinned); }

void DownPanelPosition::OnStart() {
  SetPosition();
  StartTask(KeepPinned());
}

Task DownPanelPosition::KeepPinned() {
  for (;;) {
    co_await Seconds(kInterval);
    SetPosition();
  }
}

}  // namespace quorbit
