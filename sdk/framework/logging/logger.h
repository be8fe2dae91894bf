/*
 * Defines the logging interface, its engine-backed implementation and the details a line may
 * carry. The named level methods all lead to Write or WriteFormat, which check IsEnabled and pass
 * what remains to the virtual Emit. A new kind of log therefore supplies only Level and Emit.
 * LogMethod binds a log to one level and goes through the same checks.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Utilities {

// The order matters: IsEnabled and the severity choice in Logger::Emit compare these values. Off
// stands above Fatal, so as a threshold it lets nothing through.
enum class LogLevel : std::uint8_t { Debug, Info, Warn, Error, Fatal, Off };

// What may go with a log line.
struct LogDetail {
  LogDetail() = default;
  // Left implicit so that a caller can pass a bare exception where a LogDetail is expected.
  LogDetail(std::exception_ptr exception) : exception(std::move(exception)) {}
  LogDetail(const SceneObject& context, std::exception_ptr exception = {})
      : context(&context), exception(std::move(exception)) {}

  // Only a pointer is kept, so the object must live until the write is done. Null means the line
  // names no object.
  const SceneObject* context = nullptr;
  std::exception_ptr exception;  // Written as an entry of its own.
};

// A named log. The Format forms build no text for a level that is switched off.
class ILog {
 public:
  virtual ~ILog() = default;

  virtual LogLevel Level() const = 0;
  bool IsEnabled(LogLevel level) const;

  void Write(LogLevel level, std::string_view message, const LogDetail& detail = {}) {
    if (IsEnabled(level)) Emit(level, message, false, detail);
  }

  void WriteFormat(LogLevel level, const LogDetail& detail, std::string_view format, const auto&... values) {
    // Only the formatting is skipped for a disabled level; the caller's arguments have been
    // evaluated by then. Guard costly ones with IsDebugEnabled or its siblings.
    if (IsEnabled(level)) Emit(level, Format(format, values...), true, detail);
  }

  void Debug(std::string_view message, const LogDetail& detail = {}) { Write(LogLevel::Debug, message, detail); }
  void Info(std::string_view message, const LogDetail& detail = {}) { Write(LogLevel::Info, message, detail); }
  void Warn(std::string_view message, const LogDetail& detail = {}) { Write(LogLevel::Warn, message, detail); }
  void Error(std::string_view message, const LogDetail& detail = {}) { Write(LogLevel::Error, message, detail); }
  void Fatal(std::string_view message, const LogDetail& detail = {}) { Write(LogLevel::Fatal, message, detail); }

  void DebugFormat(std::string_view format, const auto&... values) {
    // The short Format forms carry no context or exception; call WriteFormat directly to add them.
    WriteFormat(LogLevel::Debug, {}, format, values...);
  }
  void InfoFormat(std::string_view format, const auto&... values) {
    WriteFormat(LogLevel::Info, {}, format, values...);
  }
  void WarnFormat(std::string_view format, const auto&... values) {
    WriteFormat(LogLevel::Warn, {}, format, values...);
  }
  void ErrorFormat(std::string_view format, const auto&... values) {
    WriteFormat(LogLevel::Error, {}, format, values...);
  }
  void FatalFormat(std::string_view format, const auto&... values) {
    WriteFormat(LogLevel::Fatal, {}, format, values...);
  }

  bool IsDebugEnabled() const { return IsEnabled(LogLevel::Debug); }
  bool IsInfoEnabled() const { return IsEnabled(LogLevel::Info); }
  bool IsWarnEnabled() const { return IsEnabled(LogLevel::Warn); }
  bool IsErrorEnabled() const { return IsEnabled(LogLevel::Error); }
  bool IsFatalEnabled() const { return IsEnabled(LogLevel::Fatal); }

 protected:
  // Called after the level check, so an implementation need not repeat it. `formatted` tells
  // whether the text came from a Format form.
  virtual void Emit(LogLevel level, std::string_view text, bool formatted, const LogDetail& detail) = 0;
};

// Writes to the engine's log, tagged with its name and signed with the application's identifier.
class Logger : public ILog {
 public:
  using LevelFunc = std::function<LogLevel()>;

  static LogLevel DefaultLogLevelFunc();

  Logger(std::string name, LevelFunc levelFunc);

  const std::string& Name() const { return name; }
  // Asks the function each time, so a logger on the default one follows later changes of the
  // global level.
  LogLevel Level() const override { return levelFunc(); }

 protected:
  void Emit(LogLevel level, std::string_view text, bool formatted, const LogDetail& detail) override;

 private:
  std::string FormatString(LogLevel level, std::string_view text, bool formatted) const;

  // These members never change after construction, so threads can read them without a lock.
  const std::string name;
  const LevelFunc levelFunc;
  const std::string applicationIdentifier;
};

// A logger together with one of its levels that is switched on.
struct LogMethod {
  // Write checks the level again, so a line is dropped if the level was switched off after this
  // was obtained.
  void Call(std::string_view message, const LogDetail& detail = {}) const { log->Write(logType, message, detail); }
  void CallFormat(std::string_view format, const auto&... values) const {
    log->WriteFormat(logType, {}, format, values...);
  }

  // Not owned: the log must outlive this object.
  ILog* log;
  LogLevel logType;
};

}  // namespace quorbit::OrteliaGames::inline Utilities
