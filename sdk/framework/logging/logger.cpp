/*
 * Decides whether a line is written and lays it out for the engine's log. A line carries the
 * logger's name, the context's path if there is one, the text and the application's identifier.
 */
#include "sdk/framework/logging/logger.h"

#include "engine/scene/application.h"
#include "sdk/framework/logging/log_manager.h"

namespace quorbit::OrteliaGames::inline Utilities {

bool ILog::IsEnabled(LogLevel level) const {
  // Both thresholds must let the level through. With the global level at Info and the logger at
  // Warn, an Info line is dropped and a Warn line written.
  return level != LogLevel::Off && LogManager::GlobalLevel() <= level && Level() <= level;
}

LogLevel Logger::DefaultLogLevelFunc() { return LogManager::GlobalLevel(); }

Logger::Logger(std::string name, LevelFunc levelFunc)
    : name(std::move(name)), levelFunc(std::move(levelFunc)), applicationIdentifier(The<Application>().Identifier()) {}

void Logger::Emit(LogLevel level, std::string_view text, bool formatted, const LogDetail& detail) {
  const Severity severity = level <= LogLevel::Info   ? Severity::Info
                            : level == LogLevel::Warn ? Severity::Warning
                                                      : Severity::Error;
  const std::string context = detail.context ? Format(" ({0})", detail.context->Path()) : "";
  WriteLog(severity, Format("{0}{1}: {2}", name, context, FormatString(level, text, formatted)));
  // The exception is logged at Error severity even when its line was only Debug.
  if (detail.exception) WriteLog(Severity::Error, MessageOf(detail.exception));
}

std::string Logger::FormatString(LogLevel level, std::string_view text, bool formatted) const {
  return std::string(level == LogLevel::Fatal ? "[!] " : "").append(text) +
         Format(formatted ? "\n[{0}] " : "\n[{0}]", applicationIdentifier);
}

}  // namespace quorbit::OrteliaGames::inline Utilities
