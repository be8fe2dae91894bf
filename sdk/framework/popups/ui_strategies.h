#pragma once

#include <string_view>

#include "engine/scene/resources.h"
#include "sdk/framework/namespaces.h"

// How Basalto finds a popup's asset, and how it makes and destroys the copies. Both can be replaced.
namespace quorbit::OrteliaGames::inline BasaltoCore {

class IUiLoader {
 public:
  virtual ~IUiLoader() = default;

  // Empty when there is no such asset.
  virtual TemplateRef Load(std::string_view popupName) = 0;
};

class ResourcesUiLoader : public IUiLoader {
 public:
  static constexpr std::string_view DEFAULT_UI_FOLDER = "Basalto";

  TemplateRef Load(std::string_view popupName) override {
    const std::string address = Format("{0}/{1}", DEFAULT_UI_FOLDER, popupName);
    return {The<Resources>().HasTemplate(address) ? address : ""};
  }
};

class IObjectManager {
 public:
  virtual ~IObjectManager() = default;

  virtual SceneObject* Spawn(const TemplateRef& asset, SceneObject& uiRoot) = 0;
  virtual void Dispose(SceneObject& instance) = 0;
};

class SimpleObjectManager : public IObjectManager {
 public:
  SceneObject* Spawn(const TemplateRef& asset, SceneObject& uiRoot) override {
    return &The<Resources>().Spawn(asset, &uiRoot);
  }
  void Dispose(SceneObject& instance) override { instance.Destroy(); }
};

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
