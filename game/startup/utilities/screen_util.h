#pragma once

namespace quorbit {

struct ScreenUtil {
  // Always false: no screen needs a layout of its own for a notch, since SafeArea keeps clear of them all.
  static bool IsIphoneX() { return false; }
};

}  // namespace quorbit
