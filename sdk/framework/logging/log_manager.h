#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/scene/resources.h"
#include "sdk/framework/logging/logger.h"

namespace quorbit::OrteliaGames::inline Utilities {

// Fixed levels by logger name. Other names follow the global level.
class LoggerConfig : public Asset {
 public:
  static void Describe(Type<LoggerConfig>& type);

  OrderedMap<std::string, LogLevel> Loggers;
};

// The loggers, one for each name. Ask for a new name on the main thread; any thread may then write to it.
class LogManager {
 public:
  // `levelFunc` counts only for a name that has no logger yet.
  static Logger& GetLogger(std::string_view name, Logger::LevelFunc levelFunc = {});
  static void CreateLogger(std::string_view name, LogLevel level);

  // No logger writes below this level.
  static LogLevel GlobalLevel();
  static void SetGlobalLevel(LogLevel level);

  // Empty when the level is off, for callers whose message is costly to put together.
  static std::optional<LogMethod> Debug(ILog& log) { return MethodOf(log, LogLevel::Debug); }
  static std::optional<LogMethod> Info(ILog& log) { return MethodOf(log, LogLevel::Info); }
  static std::optional<LogMethod> Warn(ILog& log) { return MethodOf(log, LogLevel::Warn); }
  static std::optional<LogMethod> Error(ILog& log) { return MethodOf(log, LogLevel::Error); }
  static std::optional<LogMethod> Fatal(ILog& log) { return MethodOf(log, LogLevel::Fatal); }

 private:
  static std::optional<LogMethod> MethodOf(ILog& log, LogLevel level);
};

// The logger of a component or scene object is named after the scene object, and any other's after its class:
// LoggerOf(*this).Debug("...").
template <class T>
Logger& LoggerOf(const T& source) {
  if constexpr (std::derived_from<T, Component>) {
    return LoggerOf(source.Owner());
  } else if constexpr (std::same_as<T, SceneObject>) {
    return LogManager::GetLogger(source.name);
  } else {
    return LogManager::GetLogger(kTypeName<T>);
  }
}

// A fatal line followed by the exception, under the name of the context's object or else of the application.
void Log(const std::exception_ptr& exception, std::string_view message, const SceneObject* context = nullptr);

}  // namespace quorbit::OrteliaGames::inline Utilities
