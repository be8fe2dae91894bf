#pragma once

#include "sdk/framework/modules/singleton.h"

namespace quorbit::OrteliaGames::inline Toolery {

// Hosts the tasks of code that has no scene object of its own, such as modules and services.
class FrameTaskManager : public SingletonBehaviour<FrameTaskManager> {};

namespace FrameTasks {

inline TaskHandle Start(Task task) { return FrameTaskManager::Instance()->StartTask(std::move(task)); }
inline void Stop(const TaskHandle& task) { task.Stop(); }

}  // namespace FrameTasks
}  // namespace quorbit::OrteliaGames::inline Toolery
