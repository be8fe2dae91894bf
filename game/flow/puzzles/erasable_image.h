#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/render/image.h"

namespace quorbit {

// A picture to scratch off: rubbed with a finger, or with a dragged object tagged "Eraser" when `eraser` is set, its
// pixels turn clear and show what lies beneath. Once more than `thresholdPercent` of them are clear, rubbing stops
// and the transitions of `transition` begin, which is how the level hears that the hidden thing is out.
class ErasableImage : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<ErasableImage>& type);

  // Clears the brush's disc at a pixel of the picture, or with `continuing` the band swept from the last one.
  // Pixels count from the bottom left.
  void EraseAt(glm::ivec2 point, bool continuing);
  float ClearedPercent() const;
  bool IsErased() const { return eraseDone; }
  glm::ivec2 TextureSize() const { return {width, height}; }

  Handle<SceneObject> eraser;
  float thresholdPercent = 60;
  int eraseSize = 20;
  Handle<SceneObject> transition;

  // Picture units of the image to one pixel of what is erased: the share that counts is reckoned in these.
  static constexpr float kUnitsPerPixel = 4;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void ShowPlaceholder();
  std::optional<glm::ivec2> PixelUnder(Vec2 screenPoint) const;

  Handle<Image> spriteRend;
  std::shared_ptr<Texture> m_Texture;
  std::set<int> m_ClearColors;
  glm::ivec2 lastPos{0};
  int width = 0;
  int height = 0;
  bool drawing = false;
  bool eraseDone = false;
  bool eraserOnObject = false;
};

}  // namespace quorbit
