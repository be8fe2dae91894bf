#pragma once

namespace quorbit {

// Also the index into a Vec2.
enum Axis : int { kHorizontal, kVertical };

inline constexpr Axis kAxes[] = {kHorizontal, kVertical};

}  // namespace quorbit
