#include "engine/physics/physics.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/draggable.h"
#include "engine/physics/contact_calls.h"
#include "engine/physics/simulation.h"

namespace quorbit {
namespace {

// A collider as it stands in this frame.
struct Placed {
  Collider* collider;
  PhysicsSpace* space;
  Rigidbody* body;
  std::vector<ConvexShape> pieces;
  std::vector<ConvexShape> swept;  // All that it has covered since the last frame.
};

// Where each object stands in its physics world: its physics space, the body it moves with, and its placement in
// that space. Worked out once for each object in a frame, so that the many colliders of one tree share the walk up.
class SpaceWalk {
 public:
  struct Place {
    PhysicsSpace* space = nullptr;
    Rigidbody* body = nullptr;
    Affine toSpace;
  };

  const Place& Of(const SceneObject& object) {
    if (const auto known = places.find(&object); known != places.end()) return known->second;
    Place place;
    if (auto* space = object.Find<PhysicsSpace>()) {
      // The space's own object is the world's origin, and no body of it counts.
      place.space = space;
    } else {
      if (const SceneObject* parent = object.Parent()) place = Of(*parent);
      place.toSpace = place.toSpace * object.ToParent();
      // The nearest body counts: this object's own before one of those above.
      if (auto* body = object.Find<Rigidbody>(); body && body->IsLive()) place.body = body;
    }
    return places.emplace(&object, place).first->second;
  }

 private:
  std::unordered_map<const SceneObject*, Place> places;
};

bool Overlap(const std::vector<ConvexShape>& these, const std::vector<ConvexShape>& those) {
  return std::ranges::any_of(these, [&](const ConvexShape& piece) {
    return std::ranges::any_of(those, [&](const ConvexShape& other) { return piece.Overlaps(other); });
  });
}

bool IsBeingDragged(const SceneObject& object) {
  const auto* draggable = object.FindInParents<Draggable>();
  return draggable && draggable->IsDragging();
}

// Whether it gets from place to place by passing through what lies between. What code merely puts somewhere does not.
bool Travels(const Placed& placed) {
  return placed.body && (placed.body->motion == Rigidbody::Motion::Dynamic || IsBeingDragged(placed.collider->Owner()));
}

template <class Handler, class Call>
void Tell(Handle<Collider> collider, Call call) {
  if (!collider) return;
  std::vector<Component*> components = collider->Owner().FindAll<Component>();
  if (const Rigidbody* body = collider->Body(); body && &body->Owner() != &collider->Owner()) {
    std::ranges::copy(body->Owner().FindAll<Component>(), std::back_inserter(components));
  }
  for (Component* component : components) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsLive()) Guard("a contact handler", [&] { call(*handler); });
  }
}

void TellBoth(const std::pair<Handle<Collider>, Handle<Collider>>& pair, void (ITriggerHandler::*hook)(Collider&)) {
  if (!pair.first || !pair.second) return;
  Tell<ITriggerHandler>(pair.first, [&](ITriggerHandler& handler) { (handler.*hook)(*pair.second); });
  Tell<ITriggerHandler>(pair.second, [&](ITriggerHandler& handler) { (handler.*hook)(*pair.first); });
}

}  // namespace

Physics::Physics() {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::Physics).Subscribe([this] { Step(); });
  runtime.On(Phase::Animation).Subscribe([this] { ShowBodies(); });
  runtime.On(Phase::LateUpdate).Subscribe([this] { UpdateTriggers(); });
}

Physics::~Physics() = default;

std::vector<Collider*> Physics::CollidersAt(Vec2 worldPoint) const {
  std::vector<Collider*> found;
  for (PhysicsComponent* component : Live()) {
    if (auto* collider = dynamic_cast<Collider*>(component); collider && collider->Contains(worldPoint))
      found.push_back(collider);
  }
  std::ranges::reverse(found);
  return found;
}

Collider* Physics::ColliderAt(Vec2 worldPoint) const {
  const auto found = CollidersAt(worldPoint);
  return found.empty() ? nullptr : found.front();
}

void Physics::Follow(PhysicsComponent& component) {
  std::erase_if(followed, [&](const auto& handle) { return !handle || handle.Get() == &component; });
  followed.push_back(component);
}

std::vector<PhysicsComponent*> Physics::Live() const {
  std::vector<PhysicsComponent*> live;
  for (const auto& handle : followed) {
    if (handle && handle->IsLive()) live.push_back(handle.Get());
  }
  return live;
}

void Physics::Step() {
  std::map<ObjectId, std::vector<PhysicsComponent*>> bySpace;
  SpaceWalk walk;
  for (PhysicsComponent* component : Live()) {
    bySpace[Handle(walk.Of(component->Owner()).space).Id()].push_back(component);
  }
  std::erase_if(simulations, [&](const auto& entry) { return !bySpace.contains(entry.first); });

  std::vector<Simulation::Contact> contacts;
  for (const auto& [space, components] : bySpace) {
    auto& simulation = simulations[space];
    if (!simulation) simulation = std::make_unique<Simulation>(components.front()->Space());
    std::ranges::copy(simulation->Step(components), std::back_inserter(contacts));
  }
  // Told only now, when no world is in the middle of a step.
  for (const Simulation::Contact& contact : contacts) {
    const Collision ofFirst{contact.second, contact.point, -contact.normal};
    const Collision ofSecond{contact.first, contact.point, contact.normal};
    Tell<ICollisionHandler>(contact.first, [&](ICollisionHandler& handler) { handler.OnCollisionEnter(ofFirst); });
    Tell<ICollisionHandler>(contact.second, [&](ICollisionHandler& handler) { handler.OnCollisionEnter(ofSecond); });
  }
}

void Physics::ShowBodies() {
  for (const auto& [space, simulation] : simulations) simulation->Show(The<Clock>().FixedStepFraction());
}

void Physics::UpdateTriggers() {
  std::vector<Placed> all;
  const auto starts = std::exchange(sweepStarts, {});
  // Two colliders meet only when one of them moves with a body: with no body about, nothing is placed.
  const std::vector<PhysicsComponent*> live = Live();
  const bool anyBody = std::ranges::any_of(
      live, [](PhysicsComponent* component) { return dynamic_cast<Rigidbody*>(component) != nullptr; });
  SpaceWalk walk;
  for (PhysicsComponent* component : anyBody ? live : std::vector<PhysicsComponent*>{}) {
    auto* collider = dynamic_cast<Collider*>(component);
    if (!collider) continue;
    const SpaceWalk::Place& place = walk.Of(collider->Owner());
    Placed& placed = all.emplace_back(collider, place.space, place.body, collider->PiecesIn(place.toSpace));
    placed.swept = placed.pieces;
    if (placed.body) sweepStarts[collider->Id()] = placed.pieces;
    const auto start = starts.find(collider->Id());
    if (start == starts.end() || start->second.size() != placed.pieces.size() || !Travels(placed)) continue;
    for (std::size_t i = 0; i < placed.swept.size(); ++i) {
      std::ranges::copy(start->second[i].points, std::back_inserter(placed.swept[i].points));
    }
  }

  const auto has = [](const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::count(pairs, pair) + std::ranges::count(pairs, Pair(pair.second, pair.first)) > 0;
  };
  // What was passed through within one frame counts as touched in it, and is left in the next.
  std::vector<Pair> now;
  for (auto a = all.begin(); a != all.end(); ++a) {
    for (auto b = a + 1; b != all.end(); ++b) {
      if (a->space != b->space || a->body == b->body || (a->collider->solid && b->collider->solid)) continue;
      const Pair pair(a->collider, b->collider);
      if (Overlap(a->swept, b->swept) && (!has(touching, pair) || Overlap(a->pieces, b->pieces))) now.push_back(pair);
    }
  }

  const auto before = std::exchange(touching, {});
  for (const Pair& pair : before) {
    if (!has(now, pair)) TellBoth(pair, &ITriggerHandler::OnTriggerExit);
  }
  for (const Pair& pair : now) {
    // A handler that has just used a collider up must not hear of its other contacts.
    const bool isNew = !has(before, pair);
    if (isNew && !(pair.first->IsInUse() && pair.second->IsInUse())) continue;
    touching.push_back(pair);
    if (isNew) TellBoth(pair, &ITriggerHandler::OnTriggerEnter);
  }
}

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<PhysicsSpace, Rigidbody, HingeJoint, DistanceJoint, BoxCollider, CircleCollider, EdgeCollider,
            ContactCalls>();
}

}  // namespace quorbit
