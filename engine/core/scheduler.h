#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace quorbit {

struct TaskLabel {
  ObjectId owner;  // When set, the task ends with this object.
  std::string tag;

  bool operator==(const TaskLabel&) const = default;
};

// Steps the started tasks, oldest first. A task that throws is reported and ends alone.
class Scheduler {
 public:
  // The task's first step runs at once.
  TaskHandle Start(Task task, TaskLabel label = {});

  void StopTagged(std::string_view tag);
  void StopIf(const std::function<bool(const TaskLabel&)>& matches);
  void SetPaused(std::string_view tag, bool paused);
  bool IsRunning(const TaskLabel& label) const;

  void Step(Moment moment);

 private:
  static void Run(detail::Fiber& fiber);

  std::vector<std::shared_ptr<detail::Fiber>> fibers;
};

}  // namespace quorbit
