/*
 * Asks the text on the pressed object which link lies under a point, and raises onLink when press
 * and release find equal link targets.
 */
#include "engine/ui/text_links.h"

#include "engine/render/text_graphic.h"

namespace quorbit {
namespace {

std::optional<std::string> LinkAt(const PointerEvent& event, Vec2 screenPoint) {
  TextGraphic* text = event.pressed ? event.pressed->Find<TextGraphic>() : nullptr;
  return text ? text->LinkAt(PointIn(text->Owner(), screenPoint)) : std::nullopt;
}

}  // namespace

bool TextLinks::TakesPress(const PointerEvent& event) const { return LinkAt(event, event.pressPosition).has_value(); }

void TextLinks::OnPointerClick(const PointerEvent& event) {
  const auto link = LinkAt(event, event.pressPosition);
  // A finger that slides off the link, or onto one with another target, raises nothing.
  if (link && link == LinkAt(event, event.position)) onLink.Raise(*link);
}

void TextLinks::OnStart() {
  for (TextGraphic* text : Owner().FindAllInChildren<TextGraphic>(Search::IncludeInactive)) text->touchable = true;
}

}  // namespace quorbit
