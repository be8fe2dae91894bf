#pragma once

#include "engine/text/text.h"

namespace quorbit {

// Shows a level's question in the player's language. The build keeps each level's English texts as the phrases
// "Q", "H" and "C" followed by its question's number; the text written in the level stands in where one is missing.
class LevelTexts : public Component {
 public:
  static void Describe(Type<LevelTexts>& type);

  Handle<Text> question;

 protected:
  void OnEnable() override;
};

}  // namespace quorbit
