#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace quorbit {

// The base of whatever handles lead to: scene objects, components and assets. What an object starts or subscribes
// to ends when the object does. Objects are made and used on the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id; }

  // Called once a content file has filled the fields. Throw an Error to refuse them; it gets the file and line.
  virtual void CheckContent() const {}

  // The task's first step runs at once.
  TaskHandle StartTask(Task task, std::string tag = {});
  void StopTasks(std::string_view tag);
  void StopAllTasks();

  TaskHandle After(double seconds, std::function<void()> callback);
  TaskHandle AfterRealSeconds(double seconds, std::function<void()> callback);

  // Delayed calls of this object's own handlers, by name, on scaled time.
  void Invoke(std::string_view handler, double delay);
  void InvokeRepeating(std::string_view handler, double delay, double period);
  void CancelInvoke(std::string_view handler);
  void CancelInvoke();
  bool IsInvoking(std::string_view handler) const;

 private:
  const ObjectId id;
};

}  // namespace quorbit
