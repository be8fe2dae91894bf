/*
 * Writes the warning first and then informs Crashlytics, if the runtime has it; otherwise the log
 * is the only trace.
 */
#include "game/startup/crash_reports.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/firebase.h"

namespace quorbit {

void ReportCaught(std::string_view where, const std::exception& error) {
  LogWarning("{0}: {1}", where, error.what());
  if (ICrashlytics* crashlytics = Runtime::Current().Find<ICrashlytics>()) {
    crashlytics->LogException({std::string(where), error.what()});
  }
}

}  // namespace quorbit
