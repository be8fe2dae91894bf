#pragma once

#include "engine/scene/scene_object.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline BasaltoCore {

template <class TView = void, class TModel = void>
class Controller;

template <class TModel = void>
class View;

// The visible half of a popup. It shows the model, and reports the player's input to its controller as named actions.
template <>
class View<void> : public Component {
 public:
  // The asset can wire a button straight to an action: `onTap: root.Act(CloseAction)`.
  // One that has no controller can open itself.
  static void Describe(Type<View>& type) { type.Handler("Act", &View::Act).Handler("Open", &View::Open); }

  virtual void SetController(BasaltoCore::Controller<>& value);
  virtual void ResetView() = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;

  Event<> OnOpenBegin;
  Event<> OnOpenEnd;
  Event<> OnCloseBegin;
  Event<> OnCloseEnd;
  bool IsAnimating = false;
  bool IsOpen = false;

 protected:
  Handle<BasaltoCore::Controller<>> Controller() const { return controller; }
  void Act(const std::string& actionName);

  // The view templates call these as they open and close. A view without a model has nothing to do.
  virtual void BindModel() {}
  virtual void UnbindModel() {}

 private:
  Handle<BasaltoCore::Controller<>> controller;
};

template <class TModel>
class View : public View<> {
 public:
  void SetModel(TModel& value) { model = &value; }

  void Open() override {
    BindModel();
    Owner().SetActive(true);
  }

  void Close() override {
    UnbindModel();
    Owner().SetActive(false);
  }

  Event<> OnBinding;
  Event<> OnUnbinding;

 protected:
  // The controller owns it.
  TModel& Model() const {
    if (!model || !Controller()) throw Error("{0} has no model", Owner().Path());
    return *model;
  }

  // Subscribes to the model's values and wires the inputs; Unbind undoes that.
  virtual void Bind() = 0;
  virtual void Unbind() = 0;

  void BindModel() final {
    Bind();
    OnBinding.Raise();
  }

  void UnbindModel() final {
    Unbind();
    OnUnbinding.Raise();
  }

 private:
  TModel* model = nullptr;
};

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
