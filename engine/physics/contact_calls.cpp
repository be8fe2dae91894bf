/*
 * Turns trigger contacts into signals. OnStart makes sure that contacts can happen at all, and the
 * trigger hooks then look up the other collider's object in the map for meeting or for leaving.
 */
#include "engine/physics/contact_calls.h"

namespace quorbit {
namespace {

void EnsureCollider(Handle<SceneObject> object) {
  // A collider of any kind will do, and an unset object is skipped.
  if (object && !object->Find<Collider>()) object->Add<BoxCollider>();
}

}  // namespace

void ContactCalls::Describe(Type<ContactCalls>& type) {
  type.Field("onMeet", &ContactCalls::onMeet, Shorthand{}).Field("onLeave", &ContactCalls::onLeave, Shorthand{});
}

void ContactCalls::OnStart() {
  Owner().GetOrAdd<Rigidbody>();
  EnsureCollider(Owner());
  for (const auto& [other, calls] : onMeet) EnsureCollider(other);
  for (const auto& [other, calls] : onLeave) EnsureCollider(other);
}

void ContactCalls::Run(CallsByObject& calls, Collider& other) {
  if (Signal<>* signal = calls.Find(Handle(&other.Owner()))) signal->Raise();
}

}  // namespace quorbit
