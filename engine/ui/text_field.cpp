/*
 * Edits a line of text at its end and shows it with a blinking caret while the field has the
 * focus. Edits to the value pass through SetText, which drops the unfinished composition,
 * refreshes the display and then reports a change. TextFocus holds the one focused field, so
 * focusing a field blurs the one before it.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_graphic.h"
#include "engine/ui/pointer_router.h"

namespace quorbit {
namespace {

constexpr double kBlinkPeriod = 1;
// Of about one width, so that a centred text holds still while the caret blinks.
constexpr std::string_view kCaret = "|";
constexpr std::string_view kNoCaret = "\u00A0";

// UTF-8 bytes of the form 10xxxxxx continue a character; all others begin one.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

void TextField::Describe(Type<TextField>& type) {
  type.Base<Control>()
      .Field("value", &TextField::value)
      .Field("accepts", &TextField::accepts)
      .Field("characterLimit", &TextField::characterLimit)
      .Field("display", &TextField::display)
      .Field("placeholder", &TextField::placeholder)
      .Field("onChange", &TextField::onChange)
      .Field("onSubmit", &TextField::onSubmit)
      .Handler("SetText", &TextField::SetText)
      .Handler("Focus", &TextField::Focus)
      .Handler("Submit", &TextField::Submit);
}

void TextField::CheckContent() const {
  if (!display) throw Error("a text field needs a Text as its display");
}

void TextField::SetText(std::string text) {
  // The right side is read after the exchange, so this compares the old text with the new.
  const bool changed = std::exchange(value, std::move(text)) != value;
  Compose({});
  if (changed) onChange.Raise(value);
}

bool TextField::IsFocused() const { return The<TextFocus>().field.Id() == Id(); }

void TextField::Focus() {
  if (!IsInteractable()) return;
  if (const auto other = The<TextFocus>().field) other->Blur();
  The<TextFocus>().field = this;
  Compose({});
}

void TextField::Blur() {
  if (IsFocused()) The<TextFocus>().field = nullptr;
  Compose({});
}

void TextField::Insert(std::string_view typed) {
  std::string text = value;
  for (auto begin = typed.begin(); begin != typed.end();) {
    // Whole characters are judged one by one against the text accepted so far, and refused ones
    // are skipped: typing 1.2.3 into an empty Decimal field gives 1.23.
    const auto end = std::find_if(begin + 1, typed.end(), BeginsCharacter);
    if (Admits({begin, end}, text)) text.append(begin, end);
    begin = end;
  }
  SetText(std::move(text));
}

void TextField::Compose(std::string unfinished) {
  composition = std::move(unfinished);
  // Restarts the blinking, so the caret is visible right after an edit.
  lastEdit = The<Clock>().RealTime();
  Show();
}

void TextField::EraseLast() {
  // While it is composing, erasing is the input method's business.
  if (value.empty() || !composition.empty()) return;
  std::size_t last = value.size() - 1;
  while (last > 0 && !BeginsCharacter(value[last])) --last;
  // Cuts at the start of the last character, so one of several bytes goes as a whole.
  SetText(value.substr(0, last));
}

void TextField::Submit() {
  // Blurs first, so a handler of onSubmit can give the focus to this or another field and have it
  // stay there.
  Blur();
  onSubmit.Raise(value);
}

void TextField::OnLateUpdate() {
  if (!IsFocused()) return;
  // Showing the text in every frame is what makes the caret blink.
  IsInteractable() ? Show() : Blur();
}

bool TextField::Admits(std::string_view character, std::string_view before) const {
  // Counts characters, not bytes. A limit of 0 means none.
  if (characterLimit > 0 && std::ranges::count_if(before, BeginsCharacter) >= characterLimit) return false;
  // Unsigned, or the first byte of a character outside ASCII could be negative and fail the
  // comparison with a space.
  const auto first = static_cast<unsigned char>(character.front());
  if (accepts == Accepts::Anything) return first >= ' ';
  if (first == '-') return before.empty();
  if (first == '.') return accepts == Accepts::Decimal && before.find('.') == before.npos;
  return first >= '0' && first <= '9';
}

void TextField::Show() {
  const bool focused = IsFocused();
  const bool caretOn = std::fmod(The<Clock>().RealTime() - lastEdit, kBlinkPeriod) < kBlinkPeriod / 2;
  const std::string_view caret = caretOn ? kCaret : kNoCaret;
  if (display) display->ShowVerbatim(focused ? value + composition + std::string(caret) : value);
  if (placeholder) placeholder->SetActive(value.empty() && !focused);
}

TextFocus::TextFocus() {
  // The router raises this before the press handlers, so the old field has let go before one of
  // them can focus another. A press on nothing blurs too.
  The<PointerRouter>().pressed.Subscribe([this](const PointerEvent& event) {
    if (field && !(event.pressed && event.pressed->IsWithin(field->Owner()))) field->Blur();
  });
}

}  // namespace quorbit
