#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Makes its object breathe for as long as it stays active: it grows from the size it had at its first frame to
// `max` times that over `period` seconds of game time, starts again from about that size and shrinks to `min`
// times it over the next period, and so on. Once deactivated it stays as it was, and does not start again.
class PulseScale : public Component {
 public:
  static void Describe(Type<PulseScale>& type) {
    type.Field("min", &PulseScale::min).Field("max", &PulseScale::max).Field("period", &PulseScale::period);
  }

 protected:
  void OnStart() override;

 private:
  Task Pulse();
  // One half of a breath, towards `factor` times the starting size. Each half starts again from that size.
  Task Half(float factor);

  float min = 0.9f;
  float max = 1.1f;
  float period = 1;
  Vec2 startScale{1};
};

}  // namespace quorbit
