#pragma once

#include <string_view>

#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/popups/lerp_view.h"

namespace quorbit {

// What the party popup shows; the party manager writes it before every opening, and the values alone choose the
// mode: the start offer, the running party with its progress, or the finished one with its prize to claim.
struct TovansPartyStatusModel {
  using Flag = OrteliaGames::Toolery::Subject<bool>;
  using Count = OrteliaGames::Toolery::Subject<int>;

  Flag tovansPartyAlreadyStarted{false};
  Flag tovansPartySmallGiftReady{false};
  Flag tovansPartySmallGiftGiven{false};
  Flag tovansPartyFinished{false};
  Flag tovansPartySmallGiftActive{false};
  Count tovansPartyCompletedLevels{0};
  Count tovansPartyRange{0};  // The number of levels the party asks for.
};

// The party's card: the time left, a line on how it goes, the bar of completed levels with its marker and the two
// gifts on it, and one of the start, claim and small-claim buttons.
class TovansPartyStatusView : public OrteliaGames::BasaltoCore::CurveScaleView<TovansPartyStatusModel> {
 public:
  static void Describe(Type<TovansPartyStatusView>& type);

  // Once the party has been started from this popup: the whole time is left.
  void ShowFullDuration();
  void HideButtons();
  void HideSmallGift();

  Handle<Text> tovansPartyRemainingTime, tovansPartyStatusText;
  Handle<Image> tovansPartyProcessBar;
  Handle<SceneObject> tovansPartyProcessBarStar;
  Handle<SceneObject> tovansPartySmallGift, tovansPartyLargeGift;
  Handle<SceneObject> startButton, claimButton, claimButtonSmall, closeButton;

 private:
  void Bind() override;
  void Unbind() override;
  void ShowProgress(int range);

  int tovansPartyCompletedLevels = 0;
  int tovansPartyLevelRange = 0;
  bool isTovansPartySmallGiftGiven = false;
};

// Mounted by the party manager for each showing; it holds the popup gate while open and gives it back once it has
// shrunk away and gone. Its buttons start the party, turn the offer down, or claim the small gift or the prize; a
// claim opens the gift popup over it.
class TovansPartyStatusController : public GamePopupController<TovansPartyStatusView, TovansPartyStatusModel> {
 public:
  static constexpr std::string_view CloseAction = "CloseAction";
  static constexpr std::string_view StartAction = "StartAction";
  static constexpr std::string_view ClaimAction = "ClaimAction";
  static constexpr std::string_view ClaimSmallAction = "ClaimSmallAction";

  static void Describe(Type<TovansPartyStatusController>& type);

  void Open() override;
  void Close() override;

 private:
  void AddHandlers() override;
  void Claim(bool isSmall);
  Task CloseAndRelease();

  bool closing = false;
};

struct TovansPartyResultPopUpModel {
  OrteliaGames::Toolery::Subject<int> giftVariant{0};  // The gift opened, 0 to 8.
  OrteliaGames::Toolery::Subject<bool> isSmallGift{false};
};

// What a party gift held, an icon for each kind of thing in it. A tap anywhere puts it away.
class TovansPartyResultPopUpView : public OrteliaGames::BasaltoCore::CurveScaleView<TovansPartyResultPopUpModel> {
 public:
  static void Describe(Type<TovansPartyResultPopUpView>& type);

  Handle<SceneObject> hintGift, bpGift, skipGift, cosmeticGift, keyGift;
  Handle<SceneObject> resultScreen;

 private:
  void Bind() override;
  void Unbind() override;

  bool isSmallGift = false;
};

// Opened over the party popup after a claim. Closing it after the prize also closes the party popup; after the
// small gift that one stays, without its buttons.
class TovansPartyResultPopUpController
    : public GamePopupController<TovansPartyResultPopUpView, TovansPartyResultPopUpModel> {
 public:
  static constexpr std::string_view CloseAction = "CloseAction";

  static void Describe(Type<TovansPartyResultPopUpController>& type);

  void Close() override;

 private:
  void AddHandlers() override;
  Task ShrinkAndUnmount();

  bool closing = false;
};

}  // namespace quorbit
