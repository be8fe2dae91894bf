#pragma once

#include <string>

#include "engine/text/phrases.h"
#include "engine/text/text.h"

namespace quorbit {

// Blanks out, in a text, the words of the player's tag, so that a riddle can ask who is meant: each word of the tag,
// wherever it occurs, even inside a longer word, becomes a white run of as many underscores as it has letters. The
// text is no longer kept in the current language afterwards, which would bring the words back.
class SwapTextControls : public Component {
 public:
  static void Describe(Type<SwapTextControls>& type);

  // The words in the tag's order; what one word has blanked out is not searched again for the next.
  static std::string BlankOut(std::string_view text, std::string_view tag);

  void SwapText();

  Handle<SceneObject> orginalGO;
  Handle<Text> orginalText;
  TextKey tagPlayer;
  std::string fallbackPlayerText = "one of us";
};

}  // namespace quorbit
