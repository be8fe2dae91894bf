#pragma once

namespace quorbit {

// Pango 1.50 matches fonts on detached threads, which touch their font map as they end, and offers no way to join
// them. This returns once none is left, or after a few seconds. Call it before a font map is cleared or destroyed.
void WaitForPangoThreads();

}  // namespace quorbit
