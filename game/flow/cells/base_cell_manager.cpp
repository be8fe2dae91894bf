/*
 * Counts a level's steps and carries its win or failure to whoever answers for it. Completed
 * counts and final sequences end in the same report, which drops anything from a level being left,
 * offers the outcome to the scripts from its own object upwards, and reaches the game manager only
 * if none takes it. Language and sound changes arrive through subscriptions held between enabling
 * and disabling.
 */
#include "game/flow/cells/base_cell_manager.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/motion/transition.h"
#include "engine/text/localization.h"
#include "game/flow/game_manager.h"
#include "game/startup/settings.h"
#include "game/startup/utilities/utility_extensions.h"

namespace quorbit {

void BaseCellManager::Describe(Type<BaseCellManager>& type) {
  type.Field("questionStepSize", &BaseCellManager::questionStepSize)
      .Field("stepSize", &BaseCellManager::stepSize)
      .Field("isDrawOneLineLevel", &BaseCellManager::isDrawOneLineLevel)
      .Handler("NextStep", &BaseCellManager::NextStep)
      .Handler("NextStepWithInteraction", &BaseCellManager::NextStepWithInteraction)
      .Handler("NextStepWithValues", &BaseCellManager::NextStepWithValues)
      .Handler("Failure", &BaseCellManager::Failure)
      .Handler("CheckLanguage", &BaseCellManager::CheckLanguage)
      .Handler("SoundFxActions", &BaseCellManager::SoundFxActions);
}

void BaseCellManager::NextStep() {
  // With `questionStepSize` 3, the first two calls only count, the third reports, and a fourth
  // leaves the count at 3 and reports again.
  if (stepSize < questionStepSize) ++stepSize;
  if (stepSize == questionStepSize) ReportSuccess();
}

void BaseCellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> /*objects*/) {}

void BaseCellManager::NextStepWithValues(std::vector<std::string> /*values*/) {}

void BaseCellManager::Failure() {
  stepSize = 0;
  ReportFailure();
}

// The climb starts at the script's own object, so a host is asked about its own outcomes too. The
// cast is needed because the reports are const while TakesOutcome gets a mutable script.
bool BaseCellManager::TakenAbove(bool success) const {
  auto& self = const_cast<BaseCellManager&>(*this);
  for (SceneObject* object = &Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* script = dynamic_cast<BaseCellManager*>(component.get());
      if (script && script->TakesOutcome(self, success)) return true;
    }
  }
  return false;
}

void BaseCellManager::ReportSuccess() const {
  if (!IsLevelInPlay()) return;
  // Set before the climb, so IsSolved is true even when a host takes the win.
  solved = true;
  if (TakenAbove(true)) return;
  GameManager::Instance()->Success();
}

void BaseCellManager::ReportSuccessOnce() {
  // The flag is used up by the first call, whether or not ReportSuccess then passes the win on.
  if (std::exchange(successReported, true)) return;
  ReportSuccess();
}

void BaseCellManager::ReportFailure() const {
  if (IsLevelInPlay() && !TakenAbove(false)) GameManager::Instance()->Failure();
}

void BaseCellManager::StartFinalSequence(Handle<SceneObject> effectedObject, float startTime, float endTime) {
  // Marks the level solved as the ending begins, not when the win is reported after both waits.
  solved = true;
  StartTask(C_FinalSequence(std::move(effectedObject), startTime, endTime));
}

Task BaseCellManager::C_FinalSequence(Handle<SceneObject> effectedObject, float startTime, float endTime) {
  co_await Seconds(startTime);
  if (effectedObject) {
    if (const std::vector<Transition*> chains = Transition::ChainsOf(*effectedObject); !chains.empty()) {
      chains.front()->PlaySet();
    }
  }
  co_await Seconds(endTime);
  ReportSuccess();
}

void BaseCellManager::CheckLanguage() {
  // The returned flag is kept and passed in again at the next language change.
  IsThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(IsThaiFontEnabled, Owner());
}

void BaseCellManager::SoundFxActions(bool enabled) {
  for (AudioSource* source : Owner().FindAllInChildren<AudioSource>(Search::ActiveOnly)) source->mute = !enabled;
}

void BaseCellManager::OnCreate() { CheckLanguage(); }

void BaseCellManager::OnStart() { SoundFxActions(Settings::SoundFX()); }

void BaseCellManager::OnEnable() {
  The<Localization>().changed.Subscribe(this, &BaseCellManager::CheckLanguage);
  Settings::SoundFxEvent().Subscribe(this, &BaseCellManager::SoundFxActions);
}

void BaseCellManager::OnDisable() {
  The<Localization>().changed.Unsubscribe(this, &BaseCellManager::CheckLanguage);
  Settings::SoundFxEvent().Unsubscribe(this, &BaseCellManager::SoundFxActions);
}

}  // namespace quorbit
