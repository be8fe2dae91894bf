#pragma once

#include "engine/core/runtime.h"

namespace quorbit {

// Gives the runtime the local vendors of start-up, remote settings and analytics, and sends its faults to the crash
// reporter.
void ProvideLocalVendors(Runtime& runtime);

}  // namespace quorbit
