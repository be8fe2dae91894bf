#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/text/text.h"
#include "game/bonus/bonus_level_data.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/popups/animated_view.h"

namespace quorbit {

// What the bonus-level popup shows. The map fills it before every opening.
struct BonusLevelPopupModel {
  template <class T>
  using Subject = OrteliaGames::Toolery::Subject<T>;

  Subject<int> rewardedWatchedCount{0};
  Subject<int> levelNumber{0};
  Subject<int> unlockingRequiredKey{0};
  Subject<BonusLevelData> bonusLevelData{};
  Subject<BonusLevelPopupState> popupState{BonusLevelPopupState::UNLOCK};
};

// The card of one bonus level: its number, its preview, and either the ways to unlock it or Play. Which ways to
// unlock it shows is a remote setting, the unlock layout (see OrganizeButtons).
class BonusLevelPopupView : public OrteliaGames::BasaltoCore::AnimatedView<BonusLevelPopupModel> {
 public:
  static constexpr std::string_view PLAY = "Play";
  static constexpr std::string_view UNLOCK = "Unlock";

  static void Describe(Type<BonusLevelPopupView>& type);

  // Shows the unlock buttons of the layout `specialLevelVariant`; a layout of play alone turns the popup to Play.
  void OrganizeButtons(int specialLevelVariant);
  // The video button's icon: the ticket while one is held (or tickets are on), else the clapper.
  void CheckTicket();

  Handle<Text> levelText, playText;
  Handle<SceneObject> playButton;
  Handle<Image> keyIcon, bpIcon, rvIcon;
  Handle<SceneObject> unlockContainer;
  Handle<Text> unlockText;
  Handle<SceneObject> keyContainer, bpContainer, rvContainer;
  Handle<Text> keyText, bpText, rvText;
  Handle<SceneObject> singleButtonContainer;
  Handle<Text> singleButtonText;
  Handle<Image> singleButtonIcon;
  Handle<SceneObject> keyAnimation;
  PictureRef keySprite, bpSprite, rvSprite, ticketSprite;
  std::string unlockSfx, playSFX;
  Handle<Text> levelTextSharp, specialLevelText, bfLevelText;
  Handle<SceneObject> oldTitle, newTitle;
  Handle<SceneObject> levelPanel;

 protected:
  void OnEnable() override;

 private:
  void Bind() override;
  void Unbind() override;
  void ShowTitle();
  void ShowState(BonusLevelPopupState state);
  Task CheckTicketEverySecond();

  int requiredKeyCount = 0;
};

// The bonus-level popup of the map, mounted once and kept. It spends keys, brain points or videos to unlock the level
// it shows, and plays it once unlocked. A player short of the price is sent to the shop (or, at the very start, to
// the lucky wheel) while the popup waits hidden, holding the gate, until the map page comes back.
class BonusLevelPopupController : public GamePopupController<BonusLevelPopupView, BonusLevelPopupModel> {
 public:
  static constexpr std::string_view kKey = "Key";
  static constexpr std::string_view kBrainPoints = "VuzedPoint";
  static constexpr std::string_view kRewarded = "Rewarded";
  static constexpr std::string_view kSingleButton = "SingleButton";
  static constexpr int kBrainPointsPerKey = 25;

  static void Describe(Type<BonusLevelPopupController>& type);

  BonusLevelPopupController() : GamePopupController(UINames::BonusLevelUI) {}

  // Raised by the home pager with the page it goes to while a popup holds the gate.
  static Event<int>& PageChanged() { return The<Events>().pageChanged; }

  void Open() override;
  void Close() override;
  void OpenBonusLevelWithItem(const std::string& type);
  void OpenBonusLevel();
  void WatchRewarded();
  void UnlockLevelWithRewarded(int levelNumb);
  // Brings a popup hidden for the shop or the wheel back once the map page is there again.
  void PopupClose(int pageNumb);

  // Hidden by scale while the player is away at the shop or the wheel.
  bool IsWaitingHidden() const { return waitingHidden; }

  Handle<SceneObject> tempLevelPanel;

 private:
  struct Events {
    Event<int> pageChanged;
  };

  void AddHandlers() override;
  void OnBackButtonClicked(const std::string& uiName) override;
  Task OpenTask();
  Task CloseTask();
  Task WaitForTheWheel();
  void HideUntilTheMap();
  void ShowAgain();
  // Marks the player's record unlocked, takes the price and refreshes the map.
  void Spend(std::string_view item, int price);
  int UnlockVersion() const;

  bool waitingHidden = false;
  bool openCancelled = false;
  TaskHandle opening, wheelWatch;
};

}  // namespace quorbit
