/*
 * Passes log text to one replaceable sink, by default standard error for severities at or above
 * the level that the runtime's options held when the log was made.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/runtime.h"

namespace quorbit {

EngineLog::EngineLog()
    : sink([least = Runtime::Current().Options().logLevel](Severity severity, std::string_view text) {
        if (severity >= least) std::fputs(Format("[{0}] {1}\n", severity, text).c_str(), stderr);
      }) {}

void EngineLog::Write(Severity severity, std::string_view text) {
  // Held while the sink runs, so sink calls from several threads take turns. The mutex is
  // recursive, so a sink may itself log.
  const std::lock_guard lock(mutex);
  sink(severity, text);
}

void EngineLog::SetSink(Sink replacement) {
  const std::lock_guard lock(mutex);
  sink = std::move(replacement);
}

void WriteLog(Severity severity, std::string_view text) { The<EngineLog>().Write(severity, text); }

}  // namespace quorbit
