#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace quorbit {

// The exception of the whole project: throw Error("no level {0}", number).
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(std::string_view pattern, const First& first, const Rest&... rest) : Error(Format(pattern, first, rest...)) {}
};

// An exception that the engine caught so that the frame could go on.
struct Fault {
  std::string where;
  std::string message;
};

std::string MessageOf(const std::exception_ptr& exception);

// Logs the exception and raises Runtime::faulted, where the crash reporter listens. Main thread only.
void ReportFault(std::string_view where, const std::exception_ptr& exception = std::current_exception());

// Runs a callback on behalf of the engine. If it throws, reports the fault and answers false.
template <class Callback>
bool Guard(std::string_view where, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    ReportFault(where);
    return false;
  }
}

}  // namespace quorbit
