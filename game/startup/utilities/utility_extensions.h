#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/text/text.h"

namespace quorbit {

// The game's shared utilities for texts that follow the language, connectivity, fire-and-forget requests and lists.
struct UtilityExtensions {
  // The game's trace hook, empty by design: the start-up steps hand it the messages of what they caught.
  static void Print(const Object* behaviour, std::string_view message);

  // Whether the device reports any network at all; whether a host answers is another matter.
  static bool IsHaveInternetConnection();

  // Sends a GET and waits for it to end; the response and any failure are ignored.
  static Task GetRequest(std::string uri);

  // Calls `action` for each element in order. An absent source or action is logged as an error, and nothing is
  // called.
  template <class Range>
  using Action = std::function<void(const std::ranges::range_value_t<Range>&)>;

  template <class Range>
  static void ForEach(const Range* source, const Action<Range>& action) {
    if (!source) {
      LogError("ForEach was given no source (a null reference)");
      return;
    }
    ForEach(*source, action);
  }

  template <class Range>
  static void ForEach(const Range& source, const Action<Range>& action) {
    if (!action) {
      LogError("ForEach was given no action (a null reference)");
      return;
    }
    for (const auto& element : source) action(element);
  }

  // Lays out the texts tagged "Translate" below `parent` for the current language: the Thai font in Thai and the
  // default font otherwise; in a right-to-left language each of them shows through its RTLFixControls, in any other
  // their RTLFixControls is off and their LocalizedText on. Answers whether the Thai font is now applied. Both the
  // font and the direction follow the current language alone, so a call repeated in one language changes nothing,
  // and `status`, what the previous call answered, is not needed.
  static bool OrganiseTextViewByLang(bool status, SceneObject& parent);

  // Shows the text through its object's RTLFixControls: enables the one there is, or adds one.
  static void FixRTLText(Text& text);
  // The same, and shows `value` through it at once.
  static void FixRTLText(Text& text, const std::string& value);
  // Shows a right-to-left translation in a text box, in logical order, running right to left. An empty translation
  // leaves the text as it is.
  static void FixTextForUI(Text& text, const std::string& translation);

  // The font family that a font resource such as "Fonts/Thai" stands for, among those the engine knows; none for a
  // resource that does not exist.
  static std::optional<std::string> LoadFont(std::string_view resource);
};

}  // namespace quorbit
