#include "game/screens/widgets/click_effect.h"

#include "engine/input/fingers.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/game_manager.h"

namespace quorbit {

void ClickEffect::Describe(Type<ClickEffect>& type) {
  type.Field("clickObject", &ClickEffect::clickObject)
      .Field("createPos", &ClickEffect::createPos)
      .Field("downPos", &ClickEffect::downPos)
      .Field("isGamePanel", &ClickEffect::isGamePanel);
}

void ClickObject::Describe(Type<ClickObject>& type) { type.Handler("DestroyObject", &ClickObject::DestroyObject); }

void ClickEffect::OnUpdate() {
  if (!GameManager::IsCreated() || GameManager::Instance()->State() != GameState::Playing) return;
  const Finger* finger = The<Fingers>().Primary();
  if (!finger || !finger->down || clickObject.name.empty()) return;
  if (isGamePanel) {
    if (!createPos) {
      if (auto* script = Owner().FindInChildren<BaseCellManager>()) createPos = script->Owner();
    }
    // A screen-space canvas counts in screen units, so the finger's point is already where the effect belongs.
    Spawn(finger->position);
    return;
  }
  const Camera* camera = The<World>().Find<Camera>();
  const Vec2 point = camera ? camera->ScreenToWorld(finger->position) : finger->position;
  downPos = point;
  Spawn(point);
}

void ClickEffect::OnStart() {
  if (clickObject.name.empty()) return;
  prototype = The<Resources>().Spawn(clickObject, &Owner());
  prototype->SetActive(false);
}

void ClickEffect::Spawn(Vec2 worldPoint) {
  if (!prototype) return;
  // Without a place to go, the effect stays on this object's screen rather than land where nothing draws it.
  SceneObject& effect = The<World>().Clone(*prototype, createPos ? createPos.Get() : &Owner());
  effect.SetActive(true);
  effect.rotation = 0;
  effect.SetWorldPosition(worldPoint);
}

}  // namespace quorbit
