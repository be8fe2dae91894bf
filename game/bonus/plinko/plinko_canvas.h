#pragma once

#include <memory>

#include "engine/render/image.h"
#include "game/bonus/gamble/gamble.h"
#include "game/bonus/plinko/plinko_world.h"

namespace quorbit {

// The canvas side of a world that a camera draws: the image that shows the camera's texture.
class WorldToCanvasRenderer : public Component {
 public:
  static void Describe(Type<WorldToCanvasRenderer>& type);

  // A texture of that many pixels, shown by the image from now on.
  std::shared_ptr<const Texture> CreateRenderTexture(float width, float height);
  // The image shows nothing any more, and the texture goes once nothing else holds it.
  void ReleaseResources();

  Handle<Image> RawImage;
  const std::shared_ptr<const Texture>& RndTexture() const { return rndTexture; }

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<const Texture> rndTexture;
};

// The plinko game as its screen sees it. On its first frame it makes the board, a world of its own at the top of the
// scene, and shows it in its panel through a texture of the panel's pixels; the board's prizes come out as its own.
class PlinkoCanvasController : public Component, public IGamble {
 public:
  static constexpr std::string_view kWorldName = "PlinkoWorldController";

  static void Describe(Type<PlinkoCanvasController>& type);

  void PlayGamble() override;
  void ResetGamble() override;
  // Lets go of the texture and takes the board away. Safe to call again.
  void ReleaseResources();

  Handle<PlinkoWorldController> World() const { return _plinkoWorldController; }

  Handle<SceneObject> _panel;
  TemplateRef _plinkoWorldControllerTemplate;
  Handle<WorldToCanvasRenderer> _worldToCanvasRenderer;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Handle<PlinkoWorldController> _plinkoWorldController;
};

}  // namespace quorbit
