#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/popups/lerp_view.h"

namespace quorbit {

// Tickets stand in for rewarded videos. This popup is where a player with none watches the video instead: in layout
// 0 for a feature's own request, whose callbacks it then runs; in layout 1, opened from the ticket counter, to earn
// one ticket.
struct TicketPopUpModel {
  OrteliaGames::Toolery::Subject<int> variant{0};
};

// Shows the layout of the model's variant, and sends each button's action.
class TicketPopUpView : public OrteliaGames::BasaltoCore::CurveScaleView<TicketPopUpModel> {
 public:
  static void Describe(Type<TicketPopUpView>& type);

 private:
  void Bind() override;
  void Unbind() override;
  void ShowVariant(bool, int variant);

  Handle<SceneObject> variantPanel0, variantPanel1;
  Handle<SceneObject> closeButton, watchButton, closeButton1, watchButton1;
};

// Mounted for each opening, and unmounted once it has shrunk away, so nothing carries over to the next.
class TicketPopUpController : public GamePopupController<TicketPopUpView, TicketPopUpModel> {
 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view CloseAction = "CloseAction";
  static constexpr std::string_view WatchAction = "WatchAction";
  static constexpr std::string_view WatchActionNew = "WatchActionNew";

  void Open() override;
  void Close() override;

  void SetSuccessCallBack(Callback callback) { successCallBack = std::move(callback); }
  void SetFailCallBack(Callback callback) { failCallBack = std::move(callback); }

  Callback successCallBack;
  Callback failCallBack;
  // Opened from inside another popup's flow, which keeps the popup gate.
  bool calledFromPopUp = false;

 private:
  void AddHandlers() override;
  void HandleClose() { Close(); }
  void HandleWatch();
  void HandleWatchNew();

  bool closing = false;
};

}  // namespace quorbit
