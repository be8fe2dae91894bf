#pragma once

#include <functional>
#include <mutex>
#include <string_view>

#include "engine/core/format.h"

namespace quorbit {

enum class Severity { Debug, Info, Warning, Error };

// The engine's log. It goes to standard error unless another sink is set. Any thread of the runtime may write.
class EngineLog {
 public:
  using Sink = std::function<void(Severity, std::string_view)>;

  EngineLog();

  void Write(Severity severity, std::string_view text);
  void SetSink(Sink sink);

 private:
  std::recursive_mutex mutex;
  Sink sink;
};

void WriteLog(Severity severity, std::string_view text);

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... args) {
  WriteLog(Severity::Info, Format(pattern, args...));
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... args) {
  WriteLog(Severity::Warning, Format(pattern, args...));
}

template <class... Args>
void LogError(std::string_view pattern, const Args&... args) {
  WriteLog(Severity::Error, Format(pattern, args...));
}

}  // namespace quorbit
