/*
 * Counts contacts, handed in as pairs of objects, towards the number of steps a level asks for,
 * and starts the ending in the same call that completes the count. An accepted contact first takes
 * the physics and drag parts from the dragged piece or from the place it met, so that it is not
 * counted twice, and then plays its feedback. The illusion level also takes a typed number. The
 * puzzle level compares pictures before it counts, and sends a wrong piece through a delayed task
 * that ends in a failure.
 */
#include "game/flow/cells/contact_cell_managers.h"

#include "engine/audio/sound_effects.h"
#include "engine/core/log.h"
#include "engine/core/text_utilities.h"
#include "engine/input/draggable.h"
#include "engine/motion/tweens.h"
#include "engine/physics/bodies.h"
#include "engine/physics/colliders.h"
#include "engine/render/image.h"

namespace quorbit {
namespace {

constexpr std::size_t kPair = 2;

// The size is tested before the elements, so a short list is never indexed. Both handles must be
// set too, because callers dereference them straight away.
bool IsPair(const std::vector<Handle<SceneObject>>& objects) {
  return objects.size() == kPair && objects[0] && objects[1];
}

void LogPair(const SceneObject& player, const SceneObject& target) {
  LogInfo("Player: {0} Target: {1}", player.name, target.name);
}

void PlaySetOnOrBelow(const SceneObject& object) {
  if (Transition* transition = FirstTransitionOnOrBelow(object)) transition->PlaySet();
}

// An object without the component is left as it is, so pieces need not carry all the parts that
// are taken away.
template <class T>
void DestroyComponent(SceneObject& object) {
  if (T* component = object.Find<T>()) component->Destroy();
}

// A picture is known by the name of its art, so two separate images that show the same art match.
std::string PictureOf(const SceneObject& object) {
  const Image* image = object.Find<Image>();
  return image ? image->art.name : std::string();
}

// Where a piece goes, turns and grows on a drop: the same way whether it fits or not. It ends with the piece.
Sequence SettleInto(SceneObject& piece, SceneObject& slot, const SoundRef& sound) {
  constexpr float kStep = 0.5f;
  constexpr float kGrowth = 1.2f;
  const Easing kEase = Ease::InOutSine;
  const Sequence settle(piece);
  // The parts follow one another at half a second each: move, turn, grow, shrink. Settling
  // therefore takes 2 seconds.
  settle.Append(MoveToWorld(piece, slot.ToWorld().Point(Vec2(0)), kStep).SetEase(kEase));
  // The sound is captured by value, because the callback runs after this function and its
  // reference parameter are gone.
  settle.AppendCallback([sound] { The<SoundEffects>().Play(sound); });
  settle.Append(TurnTo(piece, slot.rotation, kStep).SetEase(kEase));
  // The growth is worked out from the scale the piece has when the sequence is built: a piece at 1
  // swells to 1.2, then shrinks or grows to the slot's own scale.
  settle.Append(ScaleTo(piece, piece.scale * kGrowth, kStep).SetEase(kEase));
  settle.Append(ScaleTo(piece, slot.scale, kStep).SetEase(kEase));
  return settle;
}

}  // namespace

void Consume(SceneObject& object) {
  DestroyComponent<Rigidbody>(object);
  DestroyComponent<BoxCollider>(object);
  DestroyComponent<Draggable>(object);
}

// Searches depth first: the object's own chains win over those below it, and the whole branch of
// one child is searched before the next child. The result is null when no chain is found, so
// callers must test it.
Transition* FirstTransitionOnOrBelow(const SceneObject& object) {
  if (const std::vector<Transition*> chains = Transition::ChainsOf(object); !chains.empty()) return chains.front();
  for (const SceneObject* child : object.Children()) {
    if (Transition* found = FirstTransitionOnOrBelow(*child)) return found;
  }
  return nullptr;
}

// --- Contacts that count ---

void CollisionInputCellManager::Describe(Type<CollisionInputCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("effectedObject", &CollisionInputCellManager::effectedObject)
      .Field("finalTransitionTime", &CollisionInputCellManager::finalTransitionTime);
}

void CollisionInputCellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  if (stepSize < questionStepSize) {
    if (IsPair(objects)) {
      LogPair(*objects[0], *objects[1]);
      Consume(*objects[0]);
      PlaySetOnOrBelow(*objects[0]);
    }
    // This stands outside the pair test, so a call without a usable pair still counts as a step,
    // though nothing is consumed or played.
    ++stepSize;
  }
  // The count is read after it was raised, so the completing contact gets here at once: with a
  // questionStepSize of 3, the third contact raises 2 to 3 and starts the ending.
  if (stepSize == questionStepSize) StartFinalSequence(effectedObject, kFinalStartTime, finalTransitionTime);
}

void CollisionInputCellManager::Failure() { ReportFailure(); }

void DragTargetCollisionCellManager::Describe(Type<DragTargetCollisionCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTranstionStartTime", &DragTargetCollisionCellManager::finalTranstionStartTime)
      .Field("finalTranstionEndTime", &DragTargetCollisionCellManager::finalTranstionEndTime)
      .Field("effectedObject", &DragTargetCollisionCellManager::effectedObject)
      .Field("dropSfxSource", &DragTargetCollisionCellManager::dropSfxSource)
      .Field("isSingleTransition", &DragTargetCollisionCellManager::isSingleTransition);
}

void DragTargetCollisionCellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  if (stepSize < questionStepSize) {
    if (IsPair(objects)) {
      if (dropSfxSource) dropSfxSource->Play();
      SceneObject& place = *objects[1];
      // The second of the pair is consumed here, not the dragged object, which keeps its drag and
      // can be taken on to the next place.
      Consume(place);
      if (Transition* transition = FirstTransitionOnOrBelow(place)) {
        isSingleTransition ? transition->Play() : transition->PlaySet();
      }
    }
    ++stepSize;
  }
  if (stepSize >= questionStepSize) StartFinalSequence(effectedObject, finalTranstionStartTime, finalTranstionEndTime);
}

void DragTargetCollisionCellManager::Failure() { ReportFailure(); }

// --- The illusion ---

void IllusionCellManager::Describe(Type<IllusionCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("answer", &IllusionCellManager::answer)
      .Field("finalTranstionStartTime", &IllusionCellManager::finalTranstionStartTime)
      .Field("finalTranstionEndTime", &IllusionCellManager::finalTranstionEndTime)
      .Field("effectedObject", &IllusionCellManager::effectedObject)
      .Field("showYourProofTransitions", &IllusionCellManager::showYourProofTransitions)
      .Field("wrongAnswerTransitions", &IllusionCellManager::wrongAnswerTransitions)
      .Field("preSteps", &IllusionCellManager::preSteps);
}

void IllusionCellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  // An incomplete pair is not counted here, because stepSize is also the index of the next mark:
  // the first drag sets preSteps[0] and only then raises the count to 1.
  if (stepSize < questionStepSize && IsPair(objects)) {
    LogPair(*objects[0], *objects[1]);
    Consume(*objects[0]);
    PlaySetOnOrBelow(*objects[0]);
    // A drag beyond the marks the asset gives has none to set.
    if (stepSize < static_cast<int>(preSteps.size())) preSteps[static_cast<std::size_t>(stepSize)].done = true;
    ++stepSize;
  }
  if (stepSize == questionStepSize) StartFinalSequence(effectedObject, finalTranstionStartTime, finalTranstionEndTime);
}

// A typed number leaves stepSize alone. More than one value is ignored without a failure, while an
// empty list is treated as a wrong answer.
void IllusionCellManager::NextStepWithValues(std::vector<std::string> values) {
  if (values.size() > 1) return;
  // Anything that is not a whole number is simply a wrong answer.
  const std::optional<int> number = values.empty() ? std::nullopt : Parse<int>(AsciiDigits(values.front()));
  if (!number || *number != answer) {
    if (wrongAnswerTransitions) PlaySetOnOrBelow(*wrongAnswerTransitions);
    return ReportFailure();
  }
  // An empty list gives true, so a level without marks is won by the number alone. With marks done
  // and not done, the right number plays the proof transitions, or starts the ending if no object
  // is set for them.
  const bool shown = std::ranges::all_of(preSteps, &PreStep::done);
  if (shown || !showYourProofTransitions) {
    StartFinalSequence(effectedObject, finalTranstionStartTime, finalTranstionEndTime);
  } else {
    PlaySetOnOrBelow(*showYourProofTransitions);
  }
}

// --- Pieces into slots ---

void PuzzleCellManager::Describe(Type<PuzzleCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTranstionStartTime", &PuzzleCellManager::finalTranstionStartTime)
      .Field("finalTranstionEndTime", &PuzzleCellManager::finalTranstionEndTime)
      .Field("effectedObject", &PuzzleCellManager::effectedObject)
      .Field("rotationSfx", &PuzzleCellManager::rotationSfx)
      .Field("firstSfxSource", &PuzzleCellManager::firstSfxSource);
}

void PuzzleCellManager::OnStart() {
  // The override replaces the base start, so it has to be called here for the shared set-up to
  // run.
  BaseCellManager::OnStart();
  if (firstSfxSource) firstSfxSource->Play();
}

void PuzzleCellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  if (stepSize < questionStepSize && IsPair(objects)) {
    SceneObject& piece = *objects[0];
    SceneObject& slot = *objects[1];
    LogPair(piece, slot);
    // Only a match raises the count, so a refused piece costs no step and may be tried again.
    if (PictureOf(piece) == PictureOf(slot)) {
      Fit(piece, slot);
      ++stepSize;
    } else {
      Refuse(piece, slot);
    }
  }
  if (stepSize == questionStepSize) StartFinalSequence(effectedObject, finalTranstionStartTime, finalTranstionEndTime);
}

void PuzzleCellManager::Fit(SceneObject& piece, SceneObject& slot) {
  Consume(piece);
  // The slot loses its body and collider as well, so no other piece can be dropped into it.
  DestroyComponent<Rigidbody>(slot);
  DestroyComponent<BoxCollider>(slot);
  SettleInto(piece, slot, rotationSfx);
}

void PuzzleCellManager::Refuse(SceneObject& piece, SceneObject& slot) {
  // The rotation is read before settling turns the piece to the slot's, so that the last tween can
  // turn it back.
  const float rotation = piece.rotation;
  // The drag is switched off and not destroyed, since C_Refused has to switch the same component
  // on again.
  if (Draggable* drag = piece.Find<Draggable>()) drag->SetEnabled(false);
  SettleInto(piece, slot, rotationSfx)
      .AppendInterval(kWrongPause)
      .Append(TurnTo(piece, rotation, kTurnBackTime).SetEase(Ease::InOutSine));
  // The task's wait starts together with the sequence, and its 2 seconds equal the four
  // half-second parts of settling.
  StartTask(C_Refused(&piece));
}

Task PuzzleCellManager::C_Refused(Handle<SceneObject> piece) {
  co_await Seconds(kDragAgainDelay);
  // The piece may be destroyed during the wait. Its handle is then empty and the task ends without
  // a failure.
  if (!piece) co_return;
  PlaySetOnOrBelow(*piece);
  if (Draggable* drag = piece->Find<Draggable>()) drag->SetEnabled(true);
  ReportFailure();
}

}  // namespace quorbit
