#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "sdk/framework/utilities/og_utility.h"

namespace quorbit::OrteliaGames::inline Toolery {

// A value to watch, and perhaps to edit, or a button.
struct DebugRow {
  std::string name;
  bool required = false;
  int sortPriority = 0;
  std::function<Value()> getter;
  std::function<void(const Value&)> setter;
  std::function<void()> callback;
};

// What a module would show on a debug panel. The game ships no panel, so it never asks for the rows.
class DebugPage {
 public:
  virtual ~DebugPage() = default;

  void Initialize();
  bool IsInitialized() const { return initialized; }

  // In the order they are declared.
  std::vector<DebugRow> Rows();

 protected:
  static constexpr int kFirstPriority = std::numeric_limits<int>::min();

  virtual void InitializeRequiredParameters() = 0;
  virtual void InitializeOptionalParameters() = 0;

  template <class T>
  void AddRequiredView(std::string name, std::function<T()> getter, std::function<void(T)> setter = {},
                       int sortPriority = 0) {
    AddOptionalView<T>(std::move(name), std::move(getter), std::move(setter), sortPriority);
    rows.back().required = true;
  }

  template <class T>
  void AddOptionalView(std::string name, std::function<T()> getter, std::function<void(T)> setter = {},
                       int sortPriority = 0) {
    rows.push_back({std::move(name), false, sortPriority, std::move(getter)});
    if (!setter) return;
    rows.back().setter = [setter](const Value& value) {
      if (const T* typed = value.As<T>()) setter(*typed);
    };
  }

  void AddRequiredButton(std::string name, std::function<void()> callback, int sortPriority = 0);
  void AddOptionalButton(std::string name, std::function<void()> callback, int sortPriority = 0);

  // Whether Rows includes the optional ones.
  void ExpandOptions() { expanded = true; }
  void CollapseOptions() { expanded = false; }

 private:
  std::vector<DebugRow> rows;
  bool initialized = false;
  bool expanded = true;
};

// The base of a module's page. It declares the rows that all modules have.
template <class TModuleDebugger, class TModule, class TModuleConfig>
class ModuleDebugger : public DebugPage {
 public:
  static TModuleDebugger& Instance() { return The<TModuleDebugger>(); }

 protected:
  static TModule& Module() { return TModule::Instance(); }
  static Handle<TModuleConfig> ModuleConfig() { return TModule::Config(); }

  void InitializeRequiredParameters() override {
    AddRequiredView<bool>(
        "Enabled", [] { return ModuleConfig()->Enabled; }, {}, kFirstPriority);
    AddRequiredView<bool>(
        "Ready", [] { return Module().Ready(); }, {}, kFirstPriority + 1);
    AddRequiredView<std::string>(
        "State", [] { return ToText(Module().State().Value()); }, {}, kFirstPriority + 2);
    AddRequiredView<std::string>(
        "FailureReason", [] { return ToText(Module().FailureReason()); }, {}, kFirstPriority + 3);
    if (!ModuleConfig()->AutoInitialize) AddRequiredButton("Initialize", [] { Module().Initialize(); });
    AddRequiredView<double>(
        "InitializationDuration", [] { return Module().InitializationDuration(); }, {}, kFirstPriority + 5);
    AddRequiredButton("CollapseOptions", [this] { CollapseOptions(); });
  }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
