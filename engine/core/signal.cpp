/*
 * Runs the calls wired to a signal in order, each under its own Guard, on a copy of the list that
 * handlers cannot disturb.
 */
#include "engine/core/signal.h"

namespace quorbit {

void RunCalls(std::vector<BoundCall> calls, std::span<const Value> signalArguments) {
  for (const BoundCall& call : calls) {
    if (!call.target) continue;
    // With one parameter, "Choose(2)" keeps its 2, while a bare "Choose" gets the signal's
    // arguments.
    const bool forwards = call.arguments.size() != call.handler->parameters.size();
    Guard(call.handler->name, [&] { call.handler->Call(*call.target, forwards ? signalArguments : call.arguments); });
  }
}

}  // namespace quorbit
