/*
 * Drives the boot scene's loading bar and its splash clip, two components that do not depend on
 * each other. The bar works out its fill anew each frame from the clock, its own last fill and the
 * state that the update check leaves behind, so nothing has to notify it. The text appears at once
 * for English and otherwise waits for a translation.
 */
#include "game/startup/boot/loading_splash_screen.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/application.h"
#include "engine/text/localization.h"
#include "game/startup/boot/check_for_update.h"
#include "game/startup/system_language.h"
#include "game/startup/utilities/utility_extensions.h"

namespace quorbit {
namespace {

// Serves as the key and as the fallback, so getting this same text back means that there is no
// translation yet.
constexpr std::string_view kLoading = "Loading";
constexpr std::string_view kNetworkError = "NetworkError";
constexpr std::string_view kNetworkErrorFallback = "Network Error!";
// How long the bar waits for a network that is not there before it says so.
constexpr double kNetworkPatience = 12;

}  // namespace

void LoadingSplashScreen::Describe(Type<LoadingSplashScreen>& type) {
  type.Field("delay", &LoadingSplashScreen::delay)
      .Field("processBar", &LoadingSplashScreen::processBar)
      .Field("processText", &LoadingSplashScreen::processText);
}

void LoadingSplashScreen::OnStart() {
  if (processText) processText->text = The<Localization>().Translate(kLoading, kLoading);
  const std::string chosen = The<Preferences>().GetString("SelectedLanguageByUser", "Default");
  LogInfo("Selected lang: {0}", chosen);
  // The system language counts only while the player has chosen none: an English system with
  // "German" chosen gives false, and the text stays hidden until it is translated.
  const bool english = (SystemLanguage() == "English" && chosen == "Default") || chosen == "English";
  if (processText) {
    processText->Owner().SetActive(english);
    if (!english) StartTask(UpdateLoadingText());
  }
  timeControl = static_cast<float>(The<Clock>().Time());
}

Task LoadingSplashScreen::UpdateLoadingText() {
  const auto translated = [] { return The<Localization>().Translate(kLoading, kLoading) != kLoading; };
  co_await Until(translated);
  // Checked again because the text may have gone during the wait.
  if (!processText) co_return;
  processText->text = The<Localization>().Translate(kLoading, kLoading);
  processText->Owner().SetActive(true);
}

void LoadingSplashScreen::OnUpdate() {
  const double time = The<Clock>().Time();
  const double elapsed = time - timeControl;
  if (elapsed < delay || !processBar) return;
  const bool checked = CheckForUpdate::GetIsCheckedForUpdated();
  float fill = processBar->fillAmount;
  if (elapsed >= kNetworkPatience && checked && checkUpdateControl && !UtilityExtensions::IsHaveInternetConnection()) {
    if (processText) processText->text = The<Localization>().Translate(kNetworkError, kNetworkErrorFallback);
    // Leaves the fill untouched, so the bar stands still for as long as the conditions above hold.
    return;
  }
  const bool correctVersion =
      CheckUpdateManager::Instance().checkForUpdate && CheckUpdateManager::Instance().checkForUpdate->isCorrectVersion;
  if ((fill <= 0.35f && !checked) || (fill <= 0.6f && correctVersion)) {
    // The slope applies to the clock alone, so the bar's start depends on when the boot scene came up.
    fill = static_cast<float>(0.28 * time - timeControl - 0.91);
  } else if (fill <= 1 && checked) {
    // Adds a tenth of the bar a second, so going from 0.6 to full takes about four seconds.
    fill += 0.1f * The<Clock>().DeltaTime();
  }
  // The formula above is negative early on: with timeControl at 0 it gives 0.28 * 2 - 0.91 = -0.35
  // after two seconds, shown as an empty bar, and 0.21 after four.
  processBar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void SplashVideoControl::Describe(Type<SplashVideoControl>& type) {
  type.Field("videoPlayer", &SplashVideoControl::videoPlayer).Handler("EndReached", &SplashVideoControl::EndReached);
}

void SplashVideoControl::OnCreate() { The<Application>().targetFrameRate = 60; }

void SplashVideoControl::OnStart() {
  if (!videoPlayer) videoPlayer = Owner().Find<VideoPlayer>();
  StartTask(PlayVideo());
}

Task SplashVideoControl::PlayVideo() {
  if (!videoPlayer) co_return;
  videoPlayer->playOnEnable = false;
  videoPlayer->loop = true;
  // Subscribed before Play, so that the end of the first pass cannot be missed. Looping is on, but
  // EndReached hides the player at that point.
  videoPlayer->onLoopPoint.Subscribe(this, &SplashVideoControl::EndReached);
  videoPlayer->Play();
  while (!videoEnd) co_await Seconds(0.01);
}

void SplashVideoControl::EndReached() {
  // Ends the wait in PlayVideo, which looks at this flag every hundredth of a second.
  videoEnd = true;
  if (videoPlayer) videoPlayer->Owner().SetActive(false);
}

}  // namespace quorbit
