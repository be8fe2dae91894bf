/*
 * Turns the cup game's two outcomes into title texts, a prize popup, an inventory grant and a
 * timed close. Initialize subscribes to both outcomes and OnStart begins the play. A win is held
 * in pendingPrize, which GrantPrize empties from either the delayed popup or Close.
 */
#include "game/bonus/cups/shuffle_screen_controller.h"

#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

}  // namespace

void ShuffleScreenController::Describe(Type<ShuffleScreenController>& type) {
  type.Base<GambleScreenController<CupShuffleController>>().Field("_titleText", &ShuffleScreenController::_titleText);
}

void ShuffleScreenController::Initialize() {
  GambleScreenController::Initialize();
  if (GambleController) {
    GambleController->PrizeGained.Subscribe(this, [this](int amount) { OnPrizeGained(amount); });
    GambleController->Failed.Subscribe(this, [this](bool hasMoreChance) { OnFailed(hasMoreChance); });
  }
  SetTitle("ShuffleTitle", "The grand prize is waiting Will you find it?");
}

void ShuffleScreenController::OnStart() {
  GambleScreenController::OnStart();
  if (GambleController) GambleController->PlayGamble();
}

void ShuffleScreenController::OnPrizeGained(int amount) {
  pendingPrize += amount;
  SetTitle("GrandPrizeCongrats", "Congratulations! You’ve won the grand prize!");
  View().CloseNoThanksButton();
  // The closing time runs from the popup, not from the win: with the default
  // CloseAfterPrizeDuration of 2 the screen closes 3 s after the cup was found.
  After(kPrizeDelay, [this, amount] {
    View().OpenPrizePopup(amount);
    GrantPrize();
    CloseAfterPrize();
  });
}

void ShuffleScreenController::OnFailed(bool hasMoreChance) {
  if (hasMoreChance) {
    SetTitle("LastChance", "Last chance! Try once more");
    return;
  }
  SetTitle("BetterLuckNextTime", "Better luck next time!");
  CloseAfterPrize();
}

void ShuffleScreenController::Close() {
  // Granting comes before the base Close, which stops the delayed task that would otherwise have
  // done it.
  if (!IsClosed()) GrantPrize();
  GambleScreenController::Close();
}

void ShuffleScreenController::GrantPrize() {
  // The amount is emptied as it is read, so the popup's task and a later Close cannot both add it.
  if (const int amount = std::exchange(pendingPrize, 0); amount > 0) Duskel::AddItem(DuskelItemIds::Hint, amount);
}

void ShuffleScreenController::SetTitle(std::string_view key, std::string_view fallback) {
  if (!_titleText) return;
  // The title is ours to change from here on.
  if (LocalizedText* localized = _titleText->Owner().Find<LocalizedText>()) localized->SetEnabled(false);
  _titleText->text = The<Localization>().Translate(key, fallback);
}

}  // namespace quorbit
