#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/hit_test.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "tools/drive/commands.h"
#include "tools/drive/gallery_screens.h"

namespace quorbit::commands {
namespace {

struct TextFaults {
  int clipped = 0;
  int missingGlyphs = 0;
};

// Of the texts that a player sees now: each one that does not fit its rectangle even at its smallest size, and
// every glyph that no font could draw. Both are named in the log.
TextFaults CountTextFaults(const std::string& screen) {
  TextFaults faults;
  for (Text* text : The<World>().FindAll<Text>()) {
    if (!text->IsEnabled() || text->text.empty() || !VisibleScreenRect(text->Owner())) continue;
    if (text->IsClipped()) {
      ++faults.clipped;
      LogWarning("{0}: \"{1}\" of {2} is clipped", screen, text->text, text->Owner().Path());
    }
    if (const int missing = text->MissingGlyphs(); missing > 0) {
      faults.missingGlyphs += missing;
      LogWarning("{0}: \"{1}\" of {2} misses {3} glyphs", screen, text->text, text->Owner().Path(), missing);
    }
  }
  return faults;
}

}  // namespace

// Each screen is brought up in a game of its own, by a new player in a new data folder. Names given as arguments
// keep only the screens whose names begin with one of them.
void Gallery(DrivenGame& driven, const Arguments& arguments) {
  DriveOptions options = driven.options;
  options.dataFolder.clear();
  int failing = 0;
  for (const GalleryScreen& screen : GalleryScreens()) {
    const bool chosen = arguments.empty() || std::ranges::any_of(arguments, [&](const std::string& prefix) {
                          return std::string_view(screen.name).starts_with(prefix);
                        });
    if (!chosen) continue;
    DrivenGame game(options);
    game.Start();
    screen.bringUp(game);
    game.driver.Run(Format("shot {0}.png", screen.name));
    const TextFaults faults = CountTextFaults(screen.name);
    Node line = Node::Map();
    line.Set("screen", Node::Text(screen.name));
    line.Set("clipped_texts", Node::Plain(std::to_string(faults.clipped)));
    line.Set("missing_glyphs", Node::Plain(std::to_string(faults.missingGlyphs)));
    PrintLine(line);
    if (faults.clipped > 0 || faults.missingGlyphs > 0) ++failing;
    game.Quit();
    if (game.Faults() > 0) throw Error("the engine caught {0} exceptions on {1}", game.Faults(), screen.name);
  }
  if (failing > 0) throw Error("{0} screens have clipped texts or missing glyphs", failing);
}

}  // namespace quorbit::commands
