#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.h"

namespace quorbit {

// What a right-to-left text shows of what it was given: the same characters in the same, logical order, without
// carriage returns and without line feeds at its end.
std::string RightToLeftDisplayText(std::string_view logical);

// Lets the text's paragraphs run from right to left, with left and right alignment mirrored.
// The text engine shapes and orders the letters itself, so nothing is ever reversed for display.
void SetRightToLeft(Text& text);

// Shows the Text on its object right to left (Arabic, Hebrew, Urdu). `inputText` is the text to show, in logical
// order. Unless one is supplied, the component takes over what the Text shows 0.05 s after it starts, and switches
// off the object's LocalizedText so that the language no longer rewrites it. It lays the text out again whenever the
// text, its font size, the object's size, the text's enabled state, the screen or the object's parents change.
// Disabling it gives the Text back the direction and alignment it had before.
class RTLFixControls : public Component {
 public:
  static void Describe(Type<RTLFixControls>& type);

  const std::string& inputText() const { return m_inputText; }
  // Also marks the text as supplied, so the component does not take over the one its object shows.
  void SetInputText(std::string value);

  // Shows the input on the object's Text now; an empty input empties it. Without a Text it does nothing.
  void FixTextForUI();
  // Whether the object's ancestors differ, in number or at any place, from those of the last layout.
  bool CheckRectTransformParentsIfChanged() const;
  // The object's ancestors, the parent first.
  void GetRectTransformParents(std::vector<Handle<SceneObject>>& list) const;

  // Options carried for the scenes that set them; the text engine needs neither.
  bool ShowTashkeel = true;
  bool UseHinduNumbers = true;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  // What the text had before this component turned it.
  struct OwnLayout {
    TextDirection direction;
    bool mirrorAlignment;
  };

  Task TakeOverText();
  bool HasChanged(const Text& text) const;
  void TakeSnapshot(const Text& text);
  // In the window's pixels, which change with the window even where the logical screen does not.
  Vec2 ScreenSize() const;

  // The first layout waits this long, on real time, so that a paused game still shows the text.
  static constexpr float kFirstLayoutDelay = 0.06f;
  static constexpr double kTakeOverDelay = 0.05;
  // Closer than this, in squared units, the object's size has not moved.
  static constexpr float kLeastSizeChange = 9.9999994e-11f;

  std::string m_inputText;
  bool setOutside = false;
  bool stale = true;  // Lay out at the next chance, whatever the snapshot says.
  float wait = 0;     // Never reset: only the very first layout waits.
  std::optional<OwnLayout> own;

  // The last layout.
  std::string OldText;
  int OldFontSize = 0;
  Vec2 OldDeltaSize{0};
  bool OldEnabled = false;
  std::vector<Handle<SceneObject>> OldRectTransformParents;
  Vec2 OldScreenRect{0};
};

}  // namespace quorbit
