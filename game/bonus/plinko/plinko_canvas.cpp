#include "game/bonus/plinko/plinko_canvas.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"

namespace quorbit {

// --- WorldToCanvasRenderer ---

void WorldToCanvasRenderer::Describe(Type<WorldToCanvasRenderer>& type) {
  type.Field("RawImage", &WorldToCanvasRenderer::RawImage);
}

void WorldToCanvasRenderer::OnCreate() {
  if (!RawImage) RawImage = Owner().Find<Image>();
}

std::shared_ptr<const Texture> WorldToCanvasRenderer::CreateRenderTexture(float width, float height) {
  rndTexture = std::make_shared<Texture>(std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height)));
  if (RawImage) RawImage->texture = rndTexture;
  return rndTexture;
}

void WorldToCanvasRenderer::ReleaseResources() {
  if (RawImage) RawImage->texture = nullptr;
  rndTexture = nullptr;
}

// --- PlinkoCanvasController ---

void PlinkoCanvasController::Describe(Type<PlinkoCanvasController>& type) {
  type.Field("_panel", &PlinkoCanvasController::_panel)
      .Field("_plinkoWorldControllerTemplate", &PlinkoCanvasController::_plinkoWorldControllerTemplate)
      .Field("_worldToCanvasRenderer", &PlinkoCanvasController::_worldToCanvasRenderer);
}

void PlinkoCanvasController::OnCreate() {
  if (!_worldToCanvasRenderer) {
    _worldToCanvasRenderer = Owner().FindInChildren<WorldToCanvasRenderer>(Search::IncludeInactive);
  }
  if (!_worldToCanvasRenderer) LogError("WorldToCanvasRenderer can not be null");
}

void PlinkoCanvasController::OnStart() {
  if (_plinkoWorldController) return;
  SceneObject& world = The<Resources>().Spawn(_plinkoWorldControllerTemplate);
  world.name = kWorldName;
  _plinkoWorldController = world.Find<PlinkoWorldController>();
  if (!_plinkoWorldController) {
    LogError("{0} is not a plinko board", _plinkoWorldControllerTemplate.name);
    world.Destroy();
    return;
  }
  // Whoever hears this game hears the board, also those who come to listen later.
  _plinkoWorldController->PrizeGained.Subscribe(this, [this](int amount) { PrizeGained.Raise(amount); });

  // In the panel's real pixels, so that the board is as sharp as the canvas around it. They are counted at the
  // canvas's scale: the card that holds the board may still be springing open.
  SceneObject& panel = _panel ? *_panel : Owner();
  const Canvas* canvas = panel.FindInParents<Canvas>();
  const auto toScreen = ToScreen(canvas ? canvas->Owner() : panel);
  const float pixels = The<Screen>().PixelsPerUnit() * (toScreen ? glm::length(toScreen->y) : 1);
  const Vec2 size = panel.LocalRect().Size() * pixels;
  std::shared_ptr<const Texture> texture =
      _worldToCanvasRenderer ? _worldToCanvasRenderer->CreateRenderTexture(size.x, size.y) : nullptr;
  _plinkoWorldController->Initialize(std::move(texture));
  if (_panel) _panel->SetActive(true);
}

void PlinkoCanvasController::PlayGamble() {
  if (_plinkoWorldController) _plinkoWorldController->PlayGamble();
}

void PlinkoCanvasController::ResetGamble() {
  if (_plinkoWorldController) _plinkoWorldController->ResetGamble();
}

void PlinkoCanvasController::ReleaseResources() {
  if (_worldToCanvasRenderer) _worldToCanvasRenderer->ReleaseResources();
  if (!_plinkoWorldController) return;
  _plinkoWorldController->ReleaseResources();
  _plinkoWorldController->PrizeGained.UnsubscribeAll(this);
  _plinkoWorldController->Owner().Destroy();
  _plinkoWorldController = nullptr;
}

// A screen taken away without closing, with its scene, must not leave the board behind in the next.
void PlinkoCanvasController::OnDestroy() { ReleaseResources(); }

}  // namespace quorbit
