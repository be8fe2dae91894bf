/*
 * Adds the layout, control and touch components to a type registry, in one call.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/event_trigger.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_links.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"

namespace quorbit {

// Base classes such as Track are not added themselves; their subclasses' Describe pulls in their
// fields.
void RegisterUiTypes(TypeRegistry& types) {
  types.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter, SafeArea>();
  types.Add<Button, Toggle, Slider, ScrollBar, ScrollView, TextField, TextLinks, EventTrigger, TouchArea>();
}

}  // namespace quorbit
