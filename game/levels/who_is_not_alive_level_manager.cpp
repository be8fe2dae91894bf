/*
 * Keeps a level's own hint picture hidden until ShowHint is called; a level without the picture,
 * or one started before a game manager exists, skips that step without failing.
 */
#include "game/levels/who_is_not_alive_level_manager.h"

#include "game/flow/game_manager.h"

namespace quorbit {

void WhoIsNotAliveLevelManager::Describe(Type<WhoIsNotAliveLevelManager>& type) {
  type.Field("_hintObject", &WhoIsNotAliveLevelManager::_hintObject)
      .Handler("ShowHint", &WhoIsNotAliveLevelManager::ShowHint);
}

void WhoIsNotAliveLevelManager::OnStart() {
  if (_hintObject) _hintObject->SetActive(false);
  if (GameManager::IsCreated()) GameManager::Instance()->whichOneIsDeadLevelObject = &Owner();
}

void WhoIsNotAliveLevelManager::ShowHint() {
  if (_hintObject) _hintObject->SetActive(true);
}

}  // namespace quorbit
