/*
 * Works out placement, edits the tree and tracks which objects are active. Placement is computed
 * on demand from the fields and the parent's rectangle, up to the root. A change of parent or of
 * the active flag ends in RefreshActivity, which first sets the flags of the subtree and then runs
 * the component steps. Roots have their sibling list in the World, which also queues objects that
 * are to be destroyed.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace quorbit {

// These names are the keys that content files use. SceneSyntax and ContentReader look them up to
// tell placement from components, so renaming one changes what files may say.
void SceneObject::Describe(Type<SceneObject>& type) {
  type.Field("at", &SceneObject::position)
      .Field("size", &SceneObject::size)
      .Field("anchor", &SceneObject::anchor)
      .Field("pivot", &SceneObject::pivot)
      .Field("rotation", &SceneObject::rotation)
      .Field("scale", &SceneObject::scale)
      .Field("tag", &SceneObject::tag)
      .Field("layer", &SceneObject::layer)
      .Field("active", &SceneObject::active)
      .Handler("SetActive", &SceneObject::SetActive)
      .Handler("SetAsFirstSibling", &SceneObject::SetAsFirstSibling)
      .Handler("SetAsLastSibling", &SceneObject::SetAsLastSibling)
      .Handler("Destroy", &SceneObject::Destroy);
}

// In a 200 by 100 parent, anchors from (0, 0.5) to (1, 0.5) and a size of (-20, 40) give an extent
// of 180 by 40. A centred pivot puts that at (-90, -20) to (90, 20).
Rect SceneObject::LocalRectIn(const Rect& parentRect) const {
  const Vec2 extent = parentRect.Size() * (anchor.max - anchor.min) + size;
  return {-pivot * extent, (1.0f - pivot) * extent};
}

// The pivot also picks the point between the anchors. With anchors 0 to 1 across a parent from
// -100 to 100, a pivot of 0.5 starts from 0 and a pivot of 0 from -100.
Affine SceneObject::ToParentIn(const Rect& parentRect) const {
  const Vec2 anchorPoint = parentRect.min + parentRect.Size() * glm::mix(anchor.min, anchor.max, pivot);
  return Affine::From(anchorPoint + position, rotation, scale);
}

// Leaves the position alone when the parent's transform has no inverse.
void SceneObject::SetWorldPosition(Vec2 point) {
  if (const auto fromWorld = parent ? parent->ToWorld().Inverse() : Affine{}) SetLocalPosition(fromWorld->Point(point));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (newParent == parent) return;
  if (newParent && newParent->IsWithin(*this)) throw Error("{0} cannot be put inside itself", Path());
  // Both are taken before the links change, because they are computed through the parent.
  const Affine world = ToWorld();
  const Vec2 extent = LocalRect().Size();

  // Has to come before the parent changes, while Root() is still the old root. An object that
  // becomes a root thus stays in the scene it was in.
  scene = Root().scene;
  // Siblings() follows `parent`, so the old list is cleaned before the assignment and the new one
  // is extended after it.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);

  const auto fromWorld = parent ? parent->ToWorld().Inverse() : Affine{};
  if (keep == Keep::WorldPlacement && fromWorld) {
    Affine local = *fromWorld * world;
    // The x scale keeps its sign, and the y sign follows from whether `local` mirrors. With scale
    // (-2, 1), no rotation and an unscaled, unrotated parent, `local` mirrors, so the signs stay
    // (-1, 1); turning its x axis round then keeps the rotation at 0 instead of 180.
    const float mirror = scale.x < 0 ? -1.0f : 1.0f;
    const bool flipped = local.x.x * local.y.y < local.x.y * local.y.x;
    scale = local.Scale() * Vec2(mirror, flipped ? -mirror : mirror);
    local.x *= mirror;
    // An x axis of no length has no direction, so the old rotation stays.
    if (scale.x != 0) rotation = local.Degrees();
    // Stretched anchors span a different length in the new parent, and `size` makes up for it: an
    // extent of 180 that would become 300 takes 120 off.
    size += extent - LocalRect().Size();
    SetLocalPosition(local.origin);
  }
  RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

// Follows the first child with a matching name. If "Title" is not below the first "Panel", a
// second "Panel" is not tried.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  const auto found = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
  if (found == children.end()) return nullptr;
  return slash == path.npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

// The stack takes children in reverse, so the first child is popped first and the result is in
// drawing order.
std::vector<SceneObject*> SceneObject::Subtree(Search search) {
  std::vector<SceneObject*> found;
  for (std::vector<SceneObject*> pending{this}; !pending.empty();) {
    SceneObject* object = pending.back();
    pending.pop_back();
    // The starting object is listed even when inactive. An inactive one below it is left out with
    // its whole subtree.
    if (object != this && !object->active && search == Search::ActiveOnly) continue;
    found.push_back(object);
    pending.insert(pending.end(), object->children.rbegin(), object->children.rend());
  }
  return found;
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : The<World>().roots; }

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

// The object is removed first, so the index counts the others. In A, B, C, moving A to 5 is
// clamped to 2 and gives B, C, A; SetAsLastSibling relies on that clamp.
void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

void SceneObject::SetActive(bool value) {
  active = value;
  RefreshActivity();
}

// The type is tested before the cast that depends on it, and the owner is set before any step of
// the component can run.
Component& SceneObject::Add(const TypeInfo& type) {
  if (!type.createObject || !type.IsA(TypeOf<Component>())) throw Error("{0} cannot be put on an object", type.name);
  Component& component = *components.emplace_back(static_cast<Component*>(type.createObject().release()));
  component.owner = this;
  component.CreateIfDue();
  component.UpdateLiveness();
  return component;
}

// A second call does nothing, so an object is queued once.
void SceneObject::Destroy() {
  if (!std::exchange(doomed, true)) The<World>().doomedObjects.push_back(this);
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  MarkActivity(affected);
  Notify(affected);
}

// The flags of the whole tree change before any hook runs. A hook may change them again, so each step looks afresh.
void SceneObject::Notify(const std::vector<Component*>& affected) {
  // A loop of its own, so the components due for creation get it before the liveness of any in the
  // list is updated.
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) {
    component->StopIfInactive();
    component->UpdateLiveness();
  }
}

// A child's flag depends on its parent's, so the parent's is set first. Where the flag does not
// change, the subtree is already right and the walk stops.
void SceneObject::MarkActivity(std::vector<Component*>& affected) {
  const bool now = active && !dormant && (!parent || parent->activeInHierarchy);
  if (std::exchange(activeInHierarchy, now) == now) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (SceneObject* child : children) child->MarkActivity(affected);
}

}  // namespace quorbit
