/*
 * Makes the developer actions reachable by name; each action is a single call to the manager that
 * does the work.
 */
#include "game/screens/debug/debug_options.h"

#include "game/bonus/gamble/gamble_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/startup/profile/profile_manager.h"

namespace quorbit {

// The double-interstitial switch has a getter and a setter of the same name, so the cast is needed
// to pick the one that takes a bool.
void DebugOptions::Describe(Type<DebugOptions>& type) {
  type.Field("TestGambleType", &DebugOptions::TestGambleType)
      .Handler("AllowDoubleInterWithoutCheckingNetwork",
               static_cast<void (DebugOptions::*)(bool)>(&DebugOptions::AllowDoubleInterWithoutCheckingNetwork))
      .Handler("ClearAllProgress", &DebugOptions::ClearAllProgress)
      .Handler("RestDailyQuest", &DebugOptions::RestDailyQuest)
      .Handler("OpenGamble", &DebugOptions::OpenGamble);
}

void DebugOptions::ClearAllProgress() { ProfileManager::Instance()->ClearAllProgress(); }

void DebugOptions::RestDailyQuest() { QuestManager::Instance()->ResetQuests(); }

void DebugOptions::OpenGamble() { GambleManager::Instance()->OpenGambleScreen(TestGambleType); }

}  // namespace quorbit
