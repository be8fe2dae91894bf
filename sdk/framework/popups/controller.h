#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "sdk/framework/popups/view.h"

namespace quorbit::OrteliaGames::inline BasaltoCore {

using ActionHandler = std::function<void(std::span<const Value> parameters)>;

// The half of a popup that talks to the game. It sits on the root of the template "Basalto/<its class name>".
// Without a view, it shows and hides its own object.
template <>
class Controller<void, void> : public Component {
 public:
  static void Describe(Type<Controller>& type) {
    type.Handler("Open", &Controller::Open).Handler("Close", &Controller::Close);
  }

  virtual void ResetController() { Owner().SetActive(true); }
  virtual void Open() { Owner().SetActive(true); }
  virtual void Close() { Owner().SetActive(false); }

  // Throws for a name that has no handler.
  void InvokeAction(const std::string& actionName, const std::vector<Value>& parameters = {});

 protected:
  void OnCreate() override;
  virtual void Initialize() = 0;
  virtual void AddHandlers() = 0;

  // Throws for a name that has a handler already.
  void HandleAction(const std::string& actionName, ActionHandler handler);
  void HandleAction(const std::string& actionName, std::function<void()> handler);

 private:
  std::map<std::string, ActionHandler> handlers;
};

// Opening and closing go to the view, and leave the controller's own object as it is.
template <class TView>
class Controller<TView, void> : public Controller<> {
 public:
  static void Describe(Type<Controller>& type) { type.template Base<Controller<>>().Field("view", &Controller::view); }

  void ResetController() override { view->ResetView(); }
  void Open() override { view->Open(); }
  void Close() override { view->Close(); }

 protected:
  void Initialize() override { view->SetController(*this); }
  TView& View() const { return *view; }

 private:
  Handle<TView> view;
};

template <class TView, class TModel>
class Controller : public Controller<TView> {
 public:
  TModel& Model() { return model; }

 protected:
  void Initialize() override {
    Controller<TView>::Initialize();
    this->View().SetModel(model);
  }

 private:
  TModel model;
};

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
