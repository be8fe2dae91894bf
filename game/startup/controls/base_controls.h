#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// The base of the popup controls: keeps the texts tagged "Translate" below its object laid out for the current
// language, at start and whenever the language changes. A control that overrides a hook calls this one's.
class BaseControls : public Component {
 public:
  static void Describe(Type<BaseControls>& type);

  void CheckLanguage();

  // Whether the tagged texts below this object carry the Thai font now.
  bool IsThaiFontEnabled = false;

 protected:
  BaseControls() = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
};

}  // namespace quorbit
