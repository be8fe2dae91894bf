#pragma once

#include <array>

#include "engine/motion/transition.h"
#include "game/levels/puzzle_piece_drag.h"

// The three-piece sliding puzzles: a row of three pieces that the player reorders by dragging one over another. The
// pieces wobble while one of them is dragged, and the level binds PuzzleController to the pieces' releases, which reads
// the order from the pieces' slot numbers. What a win does, the success report included, is the asset's transition.
namespace quorbit {

// What both puzzles share: the three pieces, which start in slots 0, 1 and 2 as pieces 1, 2 and 3, and the wobble.
class ThreePiecePuzzle : public Component {
 public:
  static constexpr int kPieces = 3;
  static constexpr float kTiltDegrees = 5;
  static constexpr float kTiltRate = 20;
  static constexpr double kTiltPeriod = 0.1;

  static void Describe(Type<ThreePiecePuzzle>& type);

  // The two halves of the wobble, each of which asks for the other a moment later while a piece is dragged.
  void PuzzlePartEffectLeft();
  void PuzzlePartEffectRight();

  // The slot of piece 1, 2 or 3; -1 for a piece that is not set.
  int SlotOf(int piece) const;

 protected:
  void OnUpdate() override;

  std::array<SceneObject*, kPieces> Pieces() const { return {puzzlePart.Get(), puzzlePart2.Get(), puzzlePart3.Get()}; }
  // The pieces stop taking drags.
  void LockPieces() const;
  // Each piece in the slot its drag last dropped it into, level.
  void PartsLastPosition() const;

  Handle<SceneObject> puzzlePart, puzzlePart2, puzzlePart3;

 private:
  bool AnyDragged() const;
  void Tilt(float degrees) const;

  bool rightEffect = false;
  bool leftEffect = false;
  bool firstMove = true;
};

// Won when piece 1 stands directly before piece 3, wherever piece 2 is.
class Level322PuzzleControl : public ThreePiecePuzzle {
 public:
  static void Describe(Type<Level322PuzzleControl>& type);

  void PuzzleController();

 private:
  Handle<SceneObject> destroyObject;  // Hidden on the win, if set.
  Handle<Transition> transitionObject;
};

// Won when piece 1 stands last. Piece 1 in the middle loses, and so, with its own transition, does piece 3 first; a
// loss puts the row back as it started a moment later, while the pieces stay free to drag.
class Level323PuzzleControl : public ThreePiecePuzzle {
 public:
  static constexpr double kRestartDelay = 1.2;

  static void Describe(Type<Level323PuzzleControl>& type);

  void PuzzleController();
  void RestartPuzzle();

 private:
  void Lose(const Handle<Transition>& transition);

  Handle<Transition> correctTransitionObject;
  Handle<Transition> FailTransitionObject;
  Handle<Transition> FailTransitionObject2;
};

}  // namespace quorbit
