#include "engine/core/error.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace quorbit {
namespace {

struct FaultReporting {
  bool underWay = false;
};

}  // namespace

std::string MessageOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

void ReportFault(std::string_view where, const std::exception_ptr& exception) {
  const Fault fault{std::string(where), MessageOf(exception)};
  LogError("Exception in {0}: {1}", fault.where, fault.message);

  // A reporter that itself throws is logged above, and not told about its own failure.
  bool& underWay = The<FaultReporting>().underWay;
  if (std::exchange(underWay, true)) return;
  Runtime::Current().faulted.Raise(fault);
  underWay = false;
}

}  // namespace quorbit
