/*
 * Adds the motion components and transitions to the given registry, and the transitions' syntax to
 * the SceneSyntax that The returns, so a call changes more than the registry it is handed.
 */
#include "engine/motion/motion_types.h"

#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/spline.h"
#include "engine/motion/transitions.h"
#include "engine/scene/scene_syntax.h"

namespace quorbit {

void RegisterMotionTypes(TypeRegistry& types) {
  types.Add<Animator, Skeleton, Particles, Spline, SplineNode, Tube>();
  types.Add<MoveTransition, ScaleTransition, TurnTransition, FadeTransition, TintTransition, ShakeTransition,
            PunchTransition, ShowTransition, HideTransition, EnableTransition, DisableTransition, SwapTransition,
            CallTransition, WaitTransition>();
  AddTransitionSyntax(The<SceneSyntax>());
}

}  // namespace quorbit
