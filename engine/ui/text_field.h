#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace quorbit {

class TextGraphic;

// One line that the player types after tapping it. It is written and erased at its end.
class TextField : public Control, public IPressHandler {
 public:
  enum class Accepts { Anything, Integer, Decimal };

  static void Describe(Type<TextField>& type);
  void CheckContent() const override;

  const std::string& GetText() const { return value; }
  // Raises onChange if that is a change.
  void SetText(std::string text);

  bool IsFocused() const;
  void Focus();
  void Blur();

  // What the keyboard does. Characters that the field does not accept, or has no room for, are dropped.
  void Insert(std::string_view typed);
  // Shows an input method's unfinished text after the field's own.
  void Compose(std::string unfinished);
  void EraseLast();
  void Submit();

  void OnPointerClick(const PointerEvent&) override { Focus(); }

  Accepts accepts = Accepts::Anything;
  int characterLimit = 0;           // 0 is no limit.
  Handle<TextGraphic> display;      // Shows the text, with the caret.
  Handle<SceneObject> placeholder;  // Active while the field is empty and not in use.
  Signal<std::string> onChange;
  Signal<std::string> onSubmit;

 protected:
  void OnEnable() override { Show(); }
  void OnLateUpdate() override;
  void OnDisable() override { Blur(); }

 private:
  bool Admits(std::string_view character, std::string_view before) const;
  void Show();

  std::string value;
  std::string composition;
  double lastEdit = 0;
};

// Knows the field that typing goes to. A touch anywhere else takes the keyboard from it.
class TextFocus {
 public:
  TextFocus();

  Handle<TextField> Field() const { return field; }

 private:
  friend class TextField;

  Handle<TextField> field;
};

}  // namespace quorbit
