#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/text/phrases.h"

namespace quorbit {

// While it is enabled, keeps a phrase of the current language in its object's Text. What the Text was given at first
// is the fallback.
class LocalizedText : public Component {
 public:
  static void Describe(Type<LocalizedText>& type);
  void CheckContent() const override;

  const std::string& Key() const { return textKey.name; }
  void SetKey(std::string key);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  TextKey textKey;
  std::optional<std::string> fallback;
};

}  // namespace quorbit
