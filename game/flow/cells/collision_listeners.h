#pragma once

#include "engine/physics/colliders.h"
#include "game/flow/cells/base_cell_manager.h"

namespace quorbit {

// The level script that a listener reports to: its own if the asset set one, else the nearest on its object or above.
Handle<BaseCellManager> CellManagerOf(const Component& listener, Handle<BaseCellManager> assigned);

// Sits on a draggable object tagged "Player" and tells the level script what it meets, while it is enabled. Meeting a
// "Target" is a plain step, or the pair [own object, target] with `interactWithTarget`; meeting another "Player" is
// the pair with `interactWithinPlayers`, so two listening players that meet report it once from each side.
class CollisionEnterListener : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<CollisionEnterListener>& type);

  Handle<BaseCellManager> cellManager;
  bool interactWithTarget = false;
  bool interactWithinPlayers = true;

 protected:
  void OnStart() override { cellManager = CellManagerOf(*this, cellManager); }
  void OnTriggerEnter(Collider& other) override;
};

// Tells the level script, with the pair [own object, target], when a "Player" object leaves a "Target".
class CollisionExitListener : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<CollisionExitListener>& type);

  Handle<BaseCellManager> cellManager;

 protected:
  void OnStart() override { cellManager = CellManagerOf(*this, cellManager); }
  void OnTriggerExit(Collider& other) override;
};

}  // namespace quorbit
