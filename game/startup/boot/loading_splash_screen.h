#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/video/video_player.h"

namespace quorbit {

// The loading bar and its text. The bar creeps while the update check runs and fills once it is done; offline, after
// twelve seconds, the text says so and the bar stops.
class LoadingSplashScreen : public Component {
 public:
  static void Describe(Type<LoadingSplashScreen>& type);

  // Seconds before the bar starts to move.
  float delay = 0;
  // Set by the update check when the version is recent enough.
  bool checkUpdateControl = false;

  Handle<Image> processBar;
  Handle<Text> processText;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Shows the text once the player's language has a word for "Loading".
  Task UpdateLoadingText();

  float timeControl = 0;
};

// Plays the boot scene's clip once, and hides it at its end.
class SplashVideoControl : public Component {
 public:
  static void Describe(Type<SplashVideoControl>& type);

  void EndReached();

  bool videoEnd = false;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Task PlayVideo();

  Handle<VideoPlayer> videoPlayer;
};

}  // namespace quorbit
