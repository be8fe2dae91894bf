/*
 * Plays each entry's transition, then suspends for its delay before the next, working on its own
 * copy of the list.
 */
#include "game/startup/transitions/appear_transitions.h"

namespace quorbit {

Task DelayedAppearTransitions::PlayInTurn(std::vector<DelayTransitionData> entries) {
  for (const DelayTransitionData& entry : entries) {
    entry.transtion->Play();
    co_await Seconds(entry.delay);
  }
}

}  // namespace quorbit
