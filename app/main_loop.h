#pragma once

namespace quorbit {

// Steps and draws the current runtime in real time, until the application is asked to quit. The window must be open.
void RunMainLoop();

}  // namespace quorbit
