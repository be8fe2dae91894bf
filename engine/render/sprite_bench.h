#pragma once

namespace quorbit {

// Mean times of a presented frame of 500 turning, translucent sprites of 64x64 real pixels.
struct SpriteBenchResult {
  double frameMs = 0;      // As scene objects, with the runtime's step.
  double bareFrameMs = 0;  // As one bare GL call.
};

// Runs in real time on the Display, which may be a window that does not wait for the refresh. The world should
// be empty.
SpriteBenchResult MeasureSprites();

}  // namespace quorbit
