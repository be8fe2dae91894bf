/*
 * Plays the chains that an object's Transition components form, by building one Sequence from
 * them. Play starts at its own component, walks on through the object's list until the next First,
 * and places each step's tween by its link and delay. The Sequence belongs to the step that was
 * played, so stopping or awaiting a chain goes through that same step.
 */
#include "engine/motion/transition.h"

#include <algorithm>

namespace quorbit {

void Transition::Describe(Type<Transition>& type) {
  type.Field("link", &Transition::link)
      .Field("delay", &Transition::delay)
      .Field("playOnStart", &Transition::playOnStart)
      .Field("repeat", &Transition::repeat)
      .Handler("Play", &Transition::Play)
      .Handler("PlaySet", &Transition::PlaySet)
      .Handler("Stop", &Transition::Stop);
}

std::vector<Transition*> Transition::ChainsOf(const SceneObject& object) {
  auto steps = object.FindAll<Transition>();
  std::erase_if(steps, [](const Transition* step) { return step->link != Link::First; });
  return steps;
}

void Transition::PlayAll(SceneObject& object) {
  for (const SceneObject* holder : object.Subtree()) {
    for (Transition* chain : ChainsOf(*holder)) chain->Play();
  }
}

void Transition::Play() {
  run.Kill(true);
  run = Sequence(*this);
  if (repeat) run.SetLoops(Tween::kForever);

  // Where the step before began, from the place of the last step that came after the others.
  float stepStart = 0;
  const auto steps = Owner().FindAll<Transition>();
  for (auto step = std::ranges::find(steps, this); step != steps.end(); ++step) {
    if (*step != this && (*step)->link == Link::First) break;
    const Tween tween = (*step)->Build();
    switch ((*step)->link) {
      case Link::With:
        stepStart += (*step)->delay;
        run.Join(tween.SetDelay(stepStart));
        break;
      case Link::Also: run.Join(tween.SetDelay(stepStart)); break;
      // Each After step starts the count again. With a delay of 0.5 here, a following With of 0.2
      // starts at 0.7 from the same place, and its Also steps at 0.7 too.
      default: stepStart = (*step)->delay; run.Append(tween.SetDelay(stepStart));
    }
  }
}

void Transition::OnStart() {
  if (playOnStart) Play();
}

}  // namespace quorbit
