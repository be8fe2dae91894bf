#include "game/levels/level_texts.h"

#include "engine/text/localization.h"
#include "game/flow/cells/base_cell_manager.h"

namespace quorbit {

void LevelTexts::Describe(Type<LevelTexts>& type) { type.Field("question", &LevelTexts::question); }

// On each showing: the game manager hands the level its question only after the level has been made.
void LevelTexts::OnEnable() {
  const BaseCellManager* script = Owner().FindInChildren<BaseCellManager>(Search::IncludeInactive);
  if (!question || !script || script->question().No == 0) return;
  question->text = The<Localization>().Translate("Q" + std::to_string(script->question().No), question->text);
}

}  // namespace quorbit
