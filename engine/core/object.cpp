/*
 * Ties delayed and running work to the object that started it. Every start here goes through
 * StartTask, which labels the task with the object's id and a tag, and the stopping methods pick
 * tasks from the shared Scheduler by that label. Invoke and InvokeRepeating start the same kind of
 * task, under a tag made from the handler's name. A current Runtime must exist whenever an object
 * is made or destroyed.
 */
#include "engine/core/object.h"

#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace quorbit {
namespace {

constexpr std::string_view kInvokeTag = "invoke ";

std::string InvokeTag(std::string_view handler) { return std::string(kInvokeTag).append(handler); }

// Looked up now, so that a wrong name fails where it is written and not seconds later.
std::function<void()> HandlerCall(Object& object, std::string_view name) {
  const HandlerInfo& handler = Reflect(object).type->HandlerFor(name, {});
  // Holds references, so the object has to be alive when the call runs.
  return [&object, &handler] { handler.Call(object, {}); };
}

}  // namespace

Object::Object() : id(Runtime::Current().Objects().Add(*this)) {}
Object::~Object() { Runtime::Current().Objects().Remove(id); }

TaskHandle Object::StartTask(Task task, std::string tag) {
  return The<Scheduler>().Start(std::move(task), {id, std::move(tag)});
}

void Object::StopTasks(std::string_view tag) {
  // An empty tag matches the tasks started without one, such as those of After.
  The<Scheduler>().StopIf([&](const TaskLabel& label) { return label.owner == id && label.tag == tag; });
}

void Object::StopAllTasks() {
  The<Scheduler>().StopIf([&](const TaskLabel& label) { return label.owner == id; });
}

TaskHandle Object::After(double seconds, std::function<void()> callback) {
  return StartTask(CallAfter(Seconds(seconds), std::move(callback)));
}

TaskHandle Object::AfterRealSeconds(double seconds, std::function<void()> callback) {
  return StartTask(CallAfter(RealSeconds(seconds), std::move(callback)));
}

void Object::Invoke(std::string_view handler, double delay) {
  StartTask(CallAfter(Seconds(delay), HandlerCall(*this, handler)), InvokeTag(handler));
}

void Object::InvokeRepeating(std::string_view handler, double delay, double period) {
  StartTask(CallRepeatedly(delay, period, HandlerCall(*this, handler)), InvokeTag(handler));
}

void Object::CancelInvoke(std::string_view handler) { StopTasks(InvokeTag(handler)); }

void Object::CancelInvoke() {
  // Going by the prefix spares the tasks of After and those that StartTask was given under other
  // tags.
  The<Scheduler>().StopIf(
      [&](const TaskLabel& label) { return label.owner == id && label.tag.starts_with(kInvokeTag); });
}

bool Object::IsInvoking(std::string_view handler) const { return The<Scheduler>().IsRunning({id, InvokeTag(handler)}); }

}  // namespace quorbit
