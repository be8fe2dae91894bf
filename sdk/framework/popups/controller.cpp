/*
 * Connects a view's named actions to the controller's handlers: Act passes a name to InvokeAction,
 * which looks it up among those that HandleAction stored.
 */
#include "sdk/framework/popups/controller.h"

namespace quorbit::OrteliaGames::inline BasaltoCore {

void View<>::SetController(BasaltoCore::Controller<>& value) { controller = value; }

void View<>::Act(const std::string& actionName) { controller->InvokeAction(actionName); }

void Controller<>::InvokeAction(const std::string& actionName, const std::vector<Value>& parameters) {
  const auto found = handlers.find(actionName);
  if (found == handlers.end()) throw Error("{0} is not registered.", actionName);
  found->second(parameters);
}

void Controller<>::OnCreate() {
  // Runs before AddHandlers, so that handlers can be set up with the view already attached and the
  // model handed over.
  Initialize();
  AddHandlers();
}

void Controller<>::HandleAction(const std::string& actionName, ActionHandler handler) {
  // On a duplicate name emplace changes nothing, so the first handler stays.
  if (!handlers.emplace(actionName, std::move(handler)).second) throw Error("{0} is registered twice.", actionName);
}

void Controller<>::HandleAction(const std::string& actionName, std::function<void()> handler) {
  HandleAction(actionName, [handler = std::move(handler)](std::span<const Value>) { handler(); });
}

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
