#include "engine/scene/world.h"

#include <algorithm>
#include <malloc.h>
#include <unordered_map>

namespace quorbit {
namespace {

using Copies = std::unordered_map<Object*, Object*>;

void CopyStructure(World& world, SceneObject& original, SceneObject& copy, const SceneObject& top, Copies& copies) {
  copies[&original] = &copy;
  for (const auto& component : original.Components()) copies[component.get()] = &copy.Add(*Reflect(*component).type);
  for (SceneObject* child : original.Children()) {
    // The copy may be going inside the original.
    if (child != &top) CopyStructure(world, *child, world.Create(child->name, &copy), top, copies);
  }
}

}  // namespace

World::World() {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::FixedUpdate).Subscribe([this] { RunFrameHook(&Component::OnFixedUpdate); });
  runtime.On(Phase::Update).Subscribe([this] { RunFrameHook(&Component::OnUpdate); });
  runtime.On(Phase::LateUpdate).Subscribe([this] { RunFrameHook(&Component::OnLateUpdate); });
  runtime.On(Phase::CleanUp).Subscribe([this] { DestroyDoomed(); });
  // Components may hold on to parts of the runtime that go before the world does.
  runtime.closing.Subscribe([this] { DiscardAll(); });
}

World::~World() { DiscardAll(); }

SceneObject& World::Create(std::string name, SceneObject* parent) {
  return Build(std::move(name), parent, [](SceneObject&) {});
}

SceneObject& World::Build(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& fill) {
  SceneObject& object = *(parent ? parent->children : roots).emplace_back(new SceneObject());
  object.name = std::move(name);
  object.parent = parent;
  if (!parent) object.scene = activeScene;
  try {
    fill(object);
  } catch (...) {
    Discard(object);
    throw;
  }
  object.dormant = false;
  object.RefreshActivity();
  return object;
}

SceneObject& World::Clone(SceneObject& original, SceneObject* parent) {
  return Build(original.name, parent, [&](SceneObject& top) {
    Copies copies;
    CopyStructure(*this, original, top, top, copies);
    const auto intoCopy = [&](Object* target) { return copies.contains(target) ? copies.at(target) : target; };
    for (const auto& [source, copy] : copies) {
      const RecordRef from = Reflect(*source);
      const RecordRef to = Reflect(*copy);
      for (const FieldInfo& field : from.type->fields) {
        field.type->Copy(field.In(to.data).data, field.In(from.data).data);
        ReplaceHandles(field.In(to.data), intoCopy);
      }
    }
  });
}

std::vector<SceneObject*> World::Objects(Search search) const {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : roots) {
    if (search == Search::ActiveOnly && !root->activeInHierarchy) continue;
    std::ranges::copy(root->Subtree(search), std::back_inserter(objects));
  }
  return objects;
}

SceneObject* World::FindByName(std::string_view name) const {
  const auto objects = Objects();
  const auto found = std::ranges::find(objects, name, &SceneObject::name);
  return found == objects.end() ? nullptr : *found;
}

SceneObject* World::FindByTag(std::string_view tag) const {
  const auto found = FindAllByTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> World::FindAllByTag(std::string_view tag) const {
  auto objects = Objects();
  std::erase_if(objects, [&](const SceneObject* object) { return object->tag != tag; });
  return objects;
}

void World::RunFrameHook(void (Component::*hook)()) {
  const auto isDue = [&](const Component* component) {
    return component && component->live && !component->doomed &&
           (doomedObjects.empty() || !component->owner->IsDoomed());
  };
  // By index: hooks enable other components. Those enabled by a start are started too; those enabled by an update
  // wait for the next pass.
  for (std::size_t i = 0; i < updated.size(); ++i) {
    Component* component = updated[i].Get();
    if (isDue(component) && !std::exchange(component->started, true)) component->RunHook(&Component::OnStart);
  }
  for (std::size_t i = 0, count = updated.size(); i < count; ++i) {
    Component* component = updated[i].Get();
    if (isDue(component) && component->started) component->RunHook(hook);
  }
}

// Memory is freed only here, between hooks, so a plain pointer to an object is good for the rest of its frame.
void World::DestroyDoomed() {
  const std::size_t discardedBefore = discarded;
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      TakeDown(*component);
      std::erase_if(component->owner->components,
                    [gone = component.Get()](const auto& held) { return held.get() == gone; });
    }
    // Objects that go together can still reach each other from their last hooks.
    const auto objects = std::exchange(doomedObjects, {});
    for (const auto& object : objects) {
      if (object) TakeDown(*object);
    }
    for (const auto& object : objects) {
      if (object) Discard(*object);
    }
  }
  std::erase_if(updated, [](const Handle<Component>& handle) {
    Component* component = handle.Get();
    return !component || !(component->listed = component->live);
  });
  // A screen or a level has gone: what it held goes back to the system, so that the next one does not pile its
  // memory on top of the free remains of this one.
  if (discarded - discardedBefore >= kManyObjects) malloc_trim(0);
}

void World::TakeDown(SceneObject& object) {
  object.dormant = true;
  object.RefreshActivity();
  for (Component* component : object.FindAllInChildren<Component>(Search::IncludeInactive)) {
    // An earlier hook may have moved it to safety.
    if (component->owner->IsWithin(object)) TakeDown(*component);
  }
}

void World::TakeDown(Component& component) {
  component.doomed = true;
  if (std::exchange(component.live, false)) component.RunHook(&Component::OnDisable);
  if (!std::exchange(component.created, false)) return;
  component.RunHook(&Component::OnDestroy);
  component.StopAllTasks();
}

void World::Discard(SceneObject& object) {
  while (!object.children.empty()) Discard(*object.children.back());
  std::erase(object.parent ? object.parent->children : roots, &object);
  delete &object;
  ++discarded;
}

void World::DiscardAll() {
  while (!roots.empty()) Discard(*roots.back());
}

}  // namespace quorbit
