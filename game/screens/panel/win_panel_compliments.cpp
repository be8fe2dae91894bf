/*
 * Decides whether the level just completed brings a cosmetic or keys in place of the usual claim,
 * and pays them out. The two IsOpen methods look the level up in a schedule, and when there is a
 * gift to offer they hide the claim and show its card. A tap goes through ClaimCompliment, which
 * uses up the free claim or asks for a rewarded ad, and runs the grant it was given only on
 * success. The grants add the item to the inventory, send the analytics and grey the card out when
 * it is used up. The free claim is the same stored one as the main claim's, so spending it here
 * spends it there.
 */
#include <memory>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/motion/transition.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/cosmetics/compliment_schedules.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/flow/game_manager.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

// The level-complete panel's extra gifts, after the levels that the compliment schedules name.
namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr float kGreyedOut = 0.5f;
constexpr std::string_view kKeyAdjustEvent = "rw_compliment_key";
constexpr std::string_view kKeyHop = "hopMidVuzedWithoutText";

// The numbers are matched against giftType in the schedule's entries, so they must keep their
// values. A number outside the list yields no candidates and so no gift.
enum GiftType { kAnyLayer = 0, kHairOnly = 1, kEyesOnly = 2, kMouthOnly = 3 };

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Show(const Handle<CanvasGroup>& panel, bool shown) {
  if (panel) panel->Owner().SetActive(shown);
}

// Turning interactable off is also the key card's mark that it is used up: ComplimentKeyRewarded
// reads it before a claim.
void GreyOut(const Handle<CanvasGroup>& panel) {
  if (!panel) return;
  panel->alpha = kGreyedOut;
  panel->interactable = false;
}

// The entry that applies on the panel of the level just completed: the first whose level is that one.
template <class Model>
const Model* EntryFor(const std::vector<Model>& entries, int levelIndex) {
  // An entry with lv 9 matches LevelIndex 10. With two entries for one level the earlier wins. The
  // result points into the caller's list and is good only while that list stays unchanged.
  for (const Model& entry : entries) {
    if (entry.lv + 1 == levelIndex) return &entry;
  }
  return nullptr;
}

// The items that a gift type draws from, that the player does not own.
std::vector<const CosmeticItem*> Candidates(int giftType) {
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  if (!panel) return {};
  switch (giftType) {
    case kAnyLayer:
      return CosmeticGifts::Unowned({panel->hairList.Get(), panel->eyesList.Get(), panel->mouthList.Get()});
    case kHairOnly: return CosmeticGifts::Unowned({panel->hairList.Get()});
    case kEyesOnly: return CosmeticGifts::Unowned({panel->eyesList.Get()});
    case kMouthOnly: return CosmeticGifts::Unowned({panel->mouthList.Get()});
    default: return {};
  }
}

}  // namespace

void WinPanelControls::HideClaimForCompliment() {
  SetActive(pin, false);
  SetActive(wheel, false);
  if (claimImage) claimImage->Owner().SetActive(false);
  // Nor do the brain points that the claim would have paid.
  if (midVuzedAnimObject) midVuzedAnimObject->Owner().SetActive(false);
  AudioManager::Instance()->StopSFX(false);
}

// True tells OnStart that a gift is on show, so it does not try the keys as well.
bool WinPanelControls::IsOpenComplimentCosmetic() {
  const ComplimentCosmeticConfig* config = ComplimentCosmeticManager::Instance().config.Get();
  const ComplimentCosmeticModel* entry =
      config && config->ComplimentCosmeticActive
          ? EntryFor(config->complimentCosmeticCollection.ComplimentCosmeticModels, GameManager::User().LevelIndex)
          : nullptr;
  if (!entry) {
    SetActive(giftTick, false);
    Show(complimentCosmeticPanels, false);
    SetActive(cosmeticGiftCard, false);
    return false;
  }
  const std::vector<const CosmeticItem*> candidates = Candidates(entry->giftType);
  // Returns before the claim is hidden: with nothing left to give, the claim is left as it is and
  // OnStart goes on to the keys.
  if (candidates.empty()) return false;
  // The upper bound is left out, as in the next-button delay: three candidates give an index of 0,
  // 1 or 2. An empty list must not get this far.
  cosmeticGiftItem = candidates[static_cast<std::size_t>(The<Random>().Range(0, static_cast<int>(candidates.size())))];
  if (cosmeticGift) {
    cosmeticGift->art = cosmeticGiftItem->buttonImage ? cosmeticGiftItem->buttonImage : cosmeticGiftItem->itemImage;
  }
  HideClaimForCompliment();
  Show(complimentCosmeticPanels, true);
  SetActive(cosmeticGiftCard, true);
  return true;
}

bool WinPanelControls::IsOpenRewardedKey() {
  const KeyRewardedConfig* config = KeyRewardedManager::Instance().config.Get();
  if (!config || !config->KeyRewardedActive) {
    Show(keyRewardedPanels, false);
    return false;
  }
  // Starts the panel at the one-key claim; GrantComplimentKeys moves it on to the two-key one.
  secondKeyRewarded = false;
  if (!EntryFor(config->keyRewardedCollection.KeyRewardedModels, GameManager::User().LevelIndex)) {
    Show(keyRewardedPanels, false);
    return false;
  }
  HideClaimForCompliment();
  Show(keyRewardedPanels, true);
  SetActive(keyRewardedCard, true);
  // The keys on the card hop as they come.
  if (keyRewardedCard) {
    if (Animator* animator = keyRewardedCard->Find<Animator>()) animator->SetTrigger(std::string(kKeyHop));
  }
  return true;
}

// The free claim is used first. After that a ticket is enough, with no need for a connection or a
// loaded ad; without a ticket both are needed, and if either is lacking the tap ends here.
void WinPanelControls::ClaimCompliment(std::string_view tag, std::function<void()> grant) {
  SetFreeWpClaimStatus();
  if (FreeClaimPending()) {
    // Marked as spent before the grant, so the refresh after it brings back the ordinary buttons.
    The<Preferences>().SetInt(kFreeClaimKey, 1);
    grant();
    SetFreeWpClaimStatus();
    return;
  }
  const bool canWatch =
      Duskel::HasItem(DuskelItemIds::Ticket) ||
      (GameManager::IsInternetConnection() && GameManager::IsRewardedLoaded(std::string(kRewardedFrom)));
  if (!canWatch) return;
  // One answer for each request, however the ad reports.
  const auto answered = std::make_shared<bool>(false);
  const Handle<WinPanelControls> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self, answered, grant] {
        if (std::exchange(*answered, true)) return;
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedComplete);
        // The grant lambdas hold a bare this, so they may run only while the panel lives; the
        // events are sent either way.
        if (self) grant();
      },
      [answered] {
        if (std::exchange(*answered, true)) return;
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedFailed);
        LogInfo("Ads not finished, no reward");
      },
      std::string(tag));
}

void WinPanelControls::CosmeticComplimentGiftRewarded() {
  // One gift a panel: a claimed one is greyed out and takes no more taps.
  if (!cosmeticGiftItem || (giftTick && giftTick->IsActive())) return;
  ClaimCompliment({}, [this] { GrantComplimentCosmetic(); });
}

void WinPanelControls::GrantComplimentCosmetic() {
  // The draw was made when the panel opened, so ownership is checked again: an item gained since
  // then is not added twice.
  if (!cosmeticGiftItem || Duskel::HasItem(cosmeticGiftItem->ItemId())) return;
  const std::string id = cosmeticGiftItem->ItemId();
  const GameManager& game = *GameManager::Instance();
  // Sent before AddItem, so the quantities are those from before the gift.
  SendToFirebase(
      AppConstants::FIRCosmeticRewarded,
      EventParameters{{"dim_level", Format("{0}", game.ActiveLevel.LN)},
                      {"dim_question", Format("{0}", game.ActiveLevel.LQ)},
                      {"dim_cosmetic", Format("{0}", Duskel::GetOwnedQuantity(DuskelItemIds::Cosmetic))},
                      {"dim_brainpoint_total", Format("{0}", Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint))},
                      {"dim_key", Format("{0}", Duskel::GetOwnedQuantity(DuskelItemIds::Key))},
                      {"item_id", id}});
  Duskel::AddItem(id, 1);
  OnCosmeticGiven().Raise(id);
  GreyOut(complimentCosmeticPanels);
  SetActive(giftTick, true);
}

void WinPanelControls::ComplimentKeyRewarded() {
  if (keyRewardedPanels && !keyRewardedPanels->interactable) return;
  // Both are fixed as the button is pressed: the first claim pays one key, the second two.
  const bool second = secondKeyRewarded;
  const int keys = second ? 2 : 1;
  const std::string_view event =
      second ? AppConstants::FIRComplimentKeyRewarded2 : AppConstants::FIRComplimentKeyRewarded1;
  const std::string_view tag = second ? kSecondKeyTag : kFirstKeyTag;
  ClaimCompliment(tag, [this, keys, event] { GrantComplimentKeys(keys, event); });
}

void WinPanelControls::GrantComplimentKeys(int keys, std::string_view event) {
  SendToAdjust(kKeyAdjustEvent);
  SendWithSnapShot(event);
  Duskel::AddItem(DuskelItemIds::Key, keys);
  if (keyRewardedText) keyRewardedText->text = Format("+{0}", keys);
  // Tested before the flag is set: the first claim finds it false and leaves the card live, the
  // second finds it true and closes it, after 1 + 2 = 3 keys in all. The other way round, the card
  // would close after one key.
  if (secondKeyRewarded) GreyOut(keyRewardedPanels);
  secondKeyRewarded = true;
  if (keyRewardedEvent) Transition::PlayAll(*keyRewardedEvent);
  if (GameManager::IsCreated()) GameManager::Instance()->UpdateUIText();
}

}  // namespace quorbit
