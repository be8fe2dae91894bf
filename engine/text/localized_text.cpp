/*
 * Puts the translation of a key into the Text beside it, first when enabled and again whenever
 * Localization raises its event, until disabled.
 */
#include "engine/text/localized_text.h"

#include "engine/text/localization.h"
#include "engine/text/text.h"

namespace quorbit {

void LocalizedText::Describe(Type<LocalizedText>& type) {
  type.Field("textKey", &LocalizedText::textKey, Shorthand{}, Primary{});
}

void LocalizedText::CheckContent() const {
  if (!Owner().Find<Text>()) throw Error("a text key needs a Text on its object");
}

void LocalizedText::SetKey(std::string key) {
  textKey.name = std::move(key);
  if (IsLive()) Show();
}

void LocalizedText::OnEnable() {
  The<Localization>().changed.Subscribe(this, &LocalizedText::Show);
  // Catches up with changes raised while it was not subscribed.
  Show();
}

void LocalizedText::OnDisable() { The<Localization>().changed.Unsubscribe(this, &LocalizedText::Show); }

void LocalizedText::Show() {
  if (!textKey) return;
  Localization& localization = The<Localization>();
  Text& label = Owner().Get<Text>();
  // Taken once, before the first translation overwrites the label; afterwards the label holds a
  // translation, not the original text.
  if (!fallback) fallback = label.text;
  label.text = localization.Translate(Key(), *fallback);
  // An Arabic sentence may well begin with a Latin name.
  label.direction = localization.IsRightToLeft(Key()) ? TextDirection::RightToLeft : TextDirection::Auto;
}

}  // namespace quorbit
