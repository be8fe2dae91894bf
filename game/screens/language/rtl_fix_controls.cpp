/*
 * Shows a text right to left and keeps it so as its surroundings change. The input comes from the
 * scene, from SetInputText or, failing both, from the Text itself through TakeOverText; each way
 * sets setOutside, and OnUpdate lays nothing out before that. Each update then compares the Text
 * and its object with the snapshot of the last layout and, on a difference, calls FixTextForUI and
 * takes a new snapshot.
 */
#include "game/screens/language/rtl_fix_controls.h"

#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "engine/text/localized_text.h"

namespace quorbit {

std::string RightToLeftDisplayText(std::string_view logical) {
  std::string shown(logical);
  // Carriage returns go first: in "abc\n\r" the line feed is not at the end until they are gone.
  std::erase(shown, '\r');
  while (shown.ends_with('\n')) shown.pop_back();
  return shown;
}

// Left and right change places, so that a centred text stays centred.
void SetRightToLeft(Text& text) {
  text.direction = TextDirection::RightToLeft;
  text.mirrorAlignment = true;
}

void RTLFixControls::Describe(Type<RTLFixControls>& type) {
  type.Field("inputText", &RTLFixControls::m_inputText)
      .Field("ShowTashkeel", &RTLFixControls::ShowTashkeel)
      .Field("UseHinduNumbers", &RTLFixControls::UseHinduNumbers)
      .Handler("FixTextForUI", &RTLFixControls::FixTextForUI);
}

void RTLFixControls::SetInputText(std::string value) {
  m_inputText = std::move(value);
  setOutside = true;
  stale = true;
}

void RTLFixControls::OnCreate() {
  OldScreenRect = ScreenSize();
  // A text the scene gives is as good as one supplied later.
  if (!m_inputText.empty()) setOutside = true;
}

void RTLFixControls::OnStart() {
  GetRectTransformParents(OldRectTransformParents);
  if (!setOutside) StartTask(TakeOverText());
}

Task RTLFixControls::TakeOverText() {
  co_await RealSeconds(kTakeOverDelay);
  Text* text = Owner().Find<Text>();
  if (!text) co_return;
  if (LocalizedText* localized = Owner().Find<LocalizedText>()) localized->SetEnabled(false);
  // A text supplied during the wait wins over the one on show; the LocalizedText is off in either
  // case.
  if (setOutside) co_return;
  m_inputText = text->text;
  setOutside = true;
  stale = true;
}

void RTLFixControls::OnUpdate() {
  if (wait < kFirstLayoutDelay) {
    wait += The<Clock>().RealDeltaTime();
    return;
  }
  // Until there is something to show, a layout would only empty the text.
  Text* text = Owner().Find<Text>();
  if (!setOutside || !text || !HasChanged(*text)) return;
  FixTextForUI();
  // Taken after the layout, so that the component's own write does not count as a change at the
  // next update.
  TakeSnapshot(*text);
}

void RTLFixControls::OnDisable() {
  stale = true;
  Text* text = Owner().Find<Text>();
  if (!own || !text) return;
  text->direction = own->direction;
  text->mirrorAlignment = own->mirrorAlignment;
  own.reset();
}

void RTLFixControls::FixTextForUI() {
  Text* text = Owner().Find<Text>();
  if (!text) return;
  if (m_inputText.empty()) {
    text->text.clear();
    return;
  }
  text->text = RightToLeftDisplayText(m_inputText);
  // Kept from the first layout only; on a later one the text already runs right to left, and that
  // would be taken for its own direction.
  if (!own) own = OwnLayout{text->direction, text->mirrorAlignment};
  SetRightToLeft(*text);
}

bool RTLFixControls::CheckRectTransformParentsIfChanged() const {
  std::vector<Handle<SceneObject>> parents;
  GetRectTransformParents(parents);
  return parents != OldRectTransformParents;
}

void RTLFixControls::GetRectTransformParents(std::vector<Handle<SceneObject>>& list) const {
  list.clear();
  for (SceneObject* parent = Owner().Parent(); parent; parent = parent->Parent()) list.emplace_back(parent);
}

bool RTLFixControls::HasChanged(const Text& text) const {
  const Vec2 moved = Owner().size - OldDeltaSize;
  // Font sizes are compared as whole numbers, so 24.2 to 24.8 is no change while 24.8 to 25.1 is
  // one. Text written by other code differs from OldText, and the input then replaces it.
  return stale || text.text != OldText || static_cast<int>(text.fontSize) != OldFontSize ||
         glm::dot(moved, moved) >= kLeastSizeChange || text.IsEnabled() != OldEnabled ||
         ScreenSize() != OldScreenRect || CheckRectTransformParentsIfChanged();
}

void RTLFixControls::TakeSnapshot(const Text& text) {
  OldText = text.text;
  OldFontSize = static_cast<int>(text.fontSize);
  OldDeltaSize = Owner().size;
  OldEnabled = text.IsEnabled();
  OldScreenRect = ScreenSize();
  GetRectTransformParents(OldRectTransformParents);
  stale = false;
}

Vec2 RTLFixControls::ScreenSize() const { return The<Screen>().windowPixels; }

}  // namespace quorbit
