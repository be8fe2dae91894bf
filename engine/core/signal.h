#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"

namespace quorbit {

// A handler that a content file wired to a signal.
struct BoundCall {
  Handle<Object> target;
  const HandlerInfo* handler = nullptr;
  std::vector<Value> arguments;  // When the file gives none and the handler wants some, it gets the signal's.
};

// Calls whose target has been destroyed are passed over.
void RunCalls(std::vector<BoundCall> calls, std::span<const Value> signalArguments);

// An event that content files can wire too, when it is listed as a field:
//   onTap: [Lid.Play, "root.Choose(2)"]
// The wired calls run first, then the subscribers.
template <class... Args>
class Signal : public Event<Args...> {
 public:
  void Raise(Args... args) {
    if (!calls.empty()) RunCalls(calls, std::array<Value, sizeof...(Args)>{Value(args)...});
    Event<Args...>::Raise(args...);
  }

  std::vector<BoundCall> calls;
};

template <class... Args>
struct detail::Description<Signal<Args...>> : Described<Signal<Args...>, Kind::Signal, SignalType> {
  std::vector<const ValueType*> Parameters() const override { return {&ValueTypeOf<std::remove_cvref_t<Args>>()...}; }
  std::vector<BoundCall>& Calls(void* signal) const override { return this->Self(signal).calls; }
};

}  // namespace quorbit
