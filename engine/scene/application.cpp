/*
 * Carries the game from launch to quit and passes on what the host reports. Launch runs the hooks
 * of each phase around the loading of the first scene. Changes of focus and pause, and the quit,
 * go to the created components first and to event subscribers after them. Pausing and quitting
 * also save the preferences.
 */
#include "engine/scene/application.h"

#include "engine/core/preferences.h"
#include "engine/scene/documents.h"
#include "engine/scene/scenes.h"

namespace quorbit {

void ApplicationConfig::Describe(Type<ApplicationConfig>& type) {
  type.Field("identifier", &ApplicationConfig::identifier)
      .Field("productName", &ApplicationConfig::productName)
      .Field("companyName", &ApplicationConfig::companyName)
      .Field("scenes", &ApplicationConfig::scenes);
}

// A scene listed as menu needs the document scenes/menu.
void ApplicationConfig::CheckContent() const {
  for (const std::string& scene : scenes) {
    if (!The<Documents>().Find("scenes/" + scene)) throw Error("expected a scene named \"{0}\"", scene);
  }
}

const ApplicationConfig& Application::Config() const {
  const auto* config = The<Resources>().LoadConfig<ApplicationConfig>();
  if (!config) throw Error("the game's assets are not in {0}", Runtime::Current().Options().assetFolder.string());
  return *config;
}

void Application::AddLoadHook(LoadPhase phase, std::function<void()> hook) {
  loadHooks[static_cast<int>(phase)].Subscribe(std::move(hook));
}

void Application::Launch(const std::string& scene) {
  // Chosen before any hook runs, so hooks cannot change which scene comes first.
  const std::string first = scene.empty() ? The<Scenes>().NameAt(0) : scene;
  RunLoadHooks(LoadPhase::Earliest);
  RunLoadHooks(LoadPhase::BeforeFirstScene);
  The<Scenes>().LoadNow(first);
  RunLoadHooks(LoadPhase::AfterFirstScene);
}

void Application::RunLoadHooks(LoadPhase phase) { loadHooks[static_cast<int>(phase)].Raise(); }

void Application::SetFocused(bool value) {
  // The new value is stored before anyone is told, so handlers that ask IsFocused get it. A
  // repeated report tells no one.
  if (std::exchange(focused, value) == value) return;
  TellComponents([&](Component& component) { component.OnApplicationFocus(value); });
  focusChanged.Raise(value);
}

void Application::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  TellComponents([&](Component& component) { component.OnApplicationPause(value); });
  pauseChanged.Raise(value);
  // A paused application may be ended without another frame.
  if (auto* preferences = Runtime::Current().Find<Preferences>()) preferences->Save();
}

void Application::Quit() {
  if (std::exchange(hasQuit, true)) return;
  TellComponents([](Component& component) { component.OnApplicationQuit(); });
  quitting.Raise();
  World& world = The<World>();
  for (SceneObject* root : world.Roots()) root->Destroy();
  // Destroyed here rather than at the end of a frame, since this is the host's last call. The
  // preferences are saved afterwards, to keep what was changed during the quit.
  world.DestroyDoomed();
  if (auto* preferences = Runtime::Current().Find<Preferences>()) preferences->Save();
}

void Application::TellComponents(const std::function<void(Component&)>& tell) {
  for (Component* component : The<World>().FindAll<Component>(Search::IncludeInactive)) {
    // Inactive objects are searched too, but a component that was never created is skipped, so
    // these handlers do not run ahead of OnCreate.
    if (component->created) Guard(Reflect(*component).type->name, [&] { tell(*component); });
  }
}

void RegisterSceneTypes(TypeRegistry& types) { types.Add<ApplicationConfig>(); }

}  // namespace quorbit
