/*
 * Registers the engagement types and adds the hooks that start notifications, rating and cross
 * promotion before the first scene.
 */
#include "sdk/engagement/engagement_hooks.h"

#include "engine/serial/stored_types.h"
#include "sdk/engagement/notifications/fennick.h"
#include "sdk/engagement/promotion/cross_promo_card.h"
#include "sdk/engagement/promotion/vantrel.h"
#include "sdk/engagement/rating/rating_prompt.h"
#include "sdk/engagement/rating/wexley.h"

namespace quorbit::OrteliaGames {

using namespace FennickModule;
using namespace VantrelModule;
using namespace WexleyModule;

void RegisterEngagementTypes(TypeRegistry& types) {
  types.Add<FennickConfig, WexleyConfig, SimpleRatingPrompt, StarredRatingPrompt, StarRatingButton>();
  types.Add<VantrelConfig, Views::CrossPromoCard, Views::CrossPromoImageView, Views::CrossPromoVideoView>();
  // The list of scheduled notifications goes to the separate StoredTypes registry, not to the one
  // passed in.
  The<StoredTypes>().Add<std::vector<ScheduledNotification>>();
}

void AddEngagementLoadHooks(Application& application) {
  // Nothing starts here: the functions are only handed over, for the application to call in that
  // phase.
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &Fennick::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &Wexley::Inject);
  application.AddLoadHook(LoadPhase::BeforeFirstScene, &Vantrel::Inject);
}

}  // namespace quorbit::OrteliaGames
