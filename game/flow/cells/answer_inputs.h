#pragma once

#include "engine/text/text.h"
#include "engine/ui/text_field.h"
#include "game/flow/cells/base_cell_manager.h"

namespace quorbit {

// A number that the player sets with plus and minus buttons, or types on a numpad, and submits to the level script as
// one string.
class SingleInput : public Component {
 public:
  static void Describe(Type<SingleInput>& type);

  void UpdateText();
  void ResetNumber();
  void IncreaseNumber();
  // Never below 0.
  void DecreaseNumber();
  void Submit();

  int Number() const { return number; }

 protected:
  void OnStart() override;

 private:
  bool isNumpadEnabled = false;
  Handle<SceneObject> increase;
  Handle<SceneObject> decrease;
  Handle<TextField> numpad;
  Handle<Text> numpadText;
  Handle<Text> defaultText;
  bool enableSideButtons = true;
  int number = 0;
  Handle<Text> input;
  Handle<BaseCellManager> cellManager;
};

// A typed answer, submitted to the level script as one string; the field is emptied after each answer.
class TextInput : public Component {
 public:
  static void Describe(Type<TextInput>& type);

  void Submit();
  void ResetText();

 protected:
  void OnStart() override;

 private:
  Handle<TextField> defaultText;
  Handle<BaseCellManager> cellManager;
};

}  // namespace quorbit
