/*
 * Keeps one registry of loggers by name, plus the global level they are checked against. Loggers
 * from the configuration are created with the registry, and GetLogger adds the others when they
 * are first asked for.
 */
#include "sdk/framework/logging/log_manager.h"

#include <atomic>
#include <map>

#include "engine/scene/application.h"
#include "sdk/framework/utilities/og_utility.h"

namespace quorbit::OrteliaGames::inline Utilities {
namespace {

Logger::LevelFunc Always(LogLevel level) {
  return [level] { return level; };
}

struct LoggerRegistry {
  // Configured names are entered before any lookup can happen, so their fixed levels win over a
  // level function passed to GetLogger later. Without a configuration the map starts empty.
  LoggerRegistry() {
    if (const auto* config = OGUtility::LoadConfig<LoggerConfig>()) {
      for (const auto& [name, level] : config->Loggers) loggers.try_emplace(name, name, Always(level));
    }
  }

  // Map nodes stay in place as others are added, so references returned by GetLogger remain valid.
  // The transparent comparison lets find take a string_view.
  std::map<std::string, Logger, std::less<>> loggers;
  // Atomic because any writing thread reads it while another may set it.
  std::atomic<LogLevel> globalLevel = LogLevel::Debug;
};

}  // namespace

void LoggerConfig::Describe(Type<LoggerConfig>& type) { type.Field("Loggers", &LoggerConfig::Loggers); }

Logger& LogManager::GetLogger(std::string_view name, Logger::LevelFunc levelFunc) {
  auto& loggers = The<LoggerRegistry>().loggers;
  if (const auto found = loggers.find(name); found != loggers.end()) return found->second;
  if (!levelFunc) levelFunc = &Logger::DefaultLogLevelFunc;
  return loggers.try_emplace(std::string(name), std::string(name), std::move(levelFunc)).first->second;
}

// Changes nothing for a name that already has a logger.
void LogManager::CreateLogger(std::string_view name, LogLevel level) { GetLogger(name, Always(level)); }

LogLevel LogManager::GlobalLevel() { return The<LoggerRegistry>().globalLevel; }
void LogManager::SetGlobalLevel(LogLevel level) { The<LoggerRegistry>().globalLevel = level; }

std::optional<LogMethod> LogManager::MethodOf(ILog& log, LogLevel level) {
  return log.IsEnabled(level) ? std::optional(LogMethod{&log, level}) : std::nullopt;
}

void Log(const std::exception_ptr& exception, std::string_view message, const SceneObject* context) {
  if (context) {
    LoggerOf(*context).Fatal(message, {*context, exception});
  } else {
    LogManager::GetLogger(The<Application>().Config().productName).Fatal(message, exception);
  }
}

}  // namespace quorbit::OrteliaGames::inline Utilities
