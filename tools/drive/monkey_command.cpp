#include <algorithm>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/text_utilities.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "game/features/map/map_button_click_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "platform/local/journal.h"
#include "tools/drive/commands.h"
#include "tools/drive/game_steps.h"
#include "tools/drive/target.h"

namespace quorbit::commands {
namespace {

constexpr double kDefaultMinutes = 60;
// How often the monkey stops to prove that the player can still get back to a level or to the map.
constexpr double kCheckInterval = 90;
constexpr int kRecoveryTries = 40;
// Buttons that a player who wants out of something presses first.
constexpr std::string_view kWayOut[] = {"Close",    "Exit", "NoThanks", "Later", "Ok",   "Claim",
                                        "Continue", "Next", "CloseAd",  "Back",  "Home", "Play"};

struct Tally {
  int actions = 0;
  int levelsWon = 0;
  int restarts = 0;
  std::set<std::string> seen;  // The screens and popups that the history named.
};

// The points where a finger would press something: every live button, and whatever on the map answers a tap.
std::vector<std::pair<std::string, Vec2>> Pressables() {
  std::vector<std::pair<std::string, Vec2>> found;
  for (Button* button : The<World>().FindAll<Button>()) {
    if (!button->IsInteractable()) continue;
    if (const std::optional<Vec2> point = TouchPointOf(button->Owner()))
      found.emplace_back(button->Owner().name, *point);
  }
  for (MapButtonClickManager* item : The<World>().FindAll<MapButtonClickManager>()) {
    if (const std::optional<Vec2> point = TouchPointOf(item->Owner())) found.emplace_back(item->Owner().name, *point);
  }
  return found;
}

class Monkey {
 public:
  Monkey(DrivenGame& game, std::uint64_t seed) : game(game), random(seed * 7919 + 17) {}

  void Act() {
    ++tally.actions;
    NoteScreens();
    const float roll = random.Fraction();
    try {
      if (IsPlaying() && roll < 0.12f) return PlaySolution();
      if (roll < 0.55f) return PressSomething(false);
      if (roll < 0.70f) return TapAnywhere();
      if (roll < 0.80f) return DragAnywhere();
      if (roll < 0.85f) return Run("back");
      Run(Format("wait {0}", random.Range(0.3f, 3.0f)));
    } catch (const Error&) {
      // A step that the screen did not allow, as a player's touch that met nothing: the monkey goes on.
    }
    RelaunchIfQuit();
  }

  // From wherever the monkey left it, a player gets back to a level or to the map with nothing over it, by the back
  // key and the ways out that the screen shows. Throws when there is none.
  void ProveNoDeadEnd() {
    for (int attempt = 0; attempt < kRecoveryTries; ++attempt) {
      RelaunchIfQuit();
      if (IsFree()) return;
      try {
        if (attempt % 3 == 0) {
          Run("back\nwait 1");
        } else {
          PressSomething(true);
          Run("wait 1");
        }
      } catch (const Error&) {
      }
    }
    if (IsFree()) return;
    Run("shot dead-end.png\ntree");
    const GameState state = GameManager::IsCreated() ? GameManager::Instance()->State() : GameState::Idle;
    throw Error("a dead end: after {0} tries the game is in state {1} with the screens [{2}]", kRecoveryTries,
                static_cast<int>(state), Join(UIManager::Instance()->History.Entries(), ", "));
  }

  Tally tally;

 private:
  static bool IsPlaying() { return GameManager::IsCreated() && GameManager::Instance()->State() == GameState::Playing; }

  static bool IsFree() {
    if (!GameManager::IsCreated()) return false;
    const GameManager& manager = *GameManager::Instance();
    if (manager.State() == GameState::Playing || manager.State() == GameState::BonusLevelPlaying) return true;
    // On the home screen, where a returning player starts before anything has set the state, or back on the map.
    const bool home = manager.State() == GameState::Map || manager.State() == GameState::Idle;
    return home && !manager.IsPopupActive() && The<World>().FindByName("Home") != nullptr &&
           The<World>().FindByName("Home")->IsActiveInHierarchy();
  }

  void Run(const std::string& steps) { game.driver.RunScript(steps, "monkey"); }

  void NoteScreens() {
    if (!UIManager::IsCreated()) return;
    for (const std::string& name : UIManager::Instance()->History.Entries()) tally.seen.insert(name);
  }

  void PlaySolution() {
    const int question = GameManager::Instance()->ActiveLevel.LQ;
    Run(LevelSteps(question, "solution"));
    if (game.driver.WaitUntil(Solved, kWinPatience)) ++tally.levelsWon;
  }

  // A button at random; looking for a way out, those that lead out come first.
  void PressSomething(bool wayOut) {
    std::vector<std::pair<std::string, Vec2>> pressables = Pressables();
    if (pressables.empty()) return Run("wait 0.5");
    if (wayOut) {
      const auto out = std::ranges::partition(pressables, [](const auto& each) {
        return std::ranges::find(kWayOut, std::string_view(each.first)) == std::end(kWayOut);
      });
      if (out.begin() != pressables.end()) pressables.erase(pressables.begin(), out.begin());
    }
    const Vec2 point = pressables[random.Range(0, static_cast<int>(pressables.size()) - 1)].second;
    Run(Format("tap {0} {1}\nwait {2}", point.x, point.y, random.Range(0.1f, 1.0f)));
  }

  Vec2 AnyPoint() {
    const Vec2 size = The<Screen>().Size();
    return {random.Range(2.0f, size.x - 2), random.Range(2.0f, size.y - 2)};
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Run(Format("tap {0} {1}", point.x, point.y));
  }

  void DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Run(Format("drag {0} {1} by {2} {3}", from.x, from.y, to.x - from.x, to.y - from.y));
  }

  // A button that ends the game is as a player who closes it and opens it again.
  void RelaunchIfQuit() {
    if (!The<Application>().IsQuitRequested()) return;
    ++tally.restarts;
    Run("restart\nwait 3");
  }

  DrivenGame& game;
  Random random;
};

int CrashReports() {
  int count = 0;
  for (const JournalEntry& entry : The<Journal>().Read("crashlytics")) count += entry.name == "exception" ? 1 : 0;
  return count;
}

}  // namespace

void Monkey(DrivenGame& game, const Arguments& arguments) {
  double minutes = kDefaultMinutes;
  if (const auto given = OptionValue(arguments, "--minutes")) {
    const auto parsed = Parse<double>(*given);
    if (!parsed || *parsed <= 0) throw Error("\"{0}\" is no number of minutes", *given);
    minutes = *parsed;
  }
  StartAsPlayer(game);
  class Monkey monkey(game, game.options.seed);
  const auto now = [] { return The<Clock>().RealTime(); };
  const double end = now() + minutes * 60;
  double nextCheck = now() + kCheckInterval;
  while (now() < end && game.Faults() == 0) {
    monkey.Act();
    if (now() >= nextCheck) {
      monkey.ProveNoDeadEnd();
      nextCheck = now() + kCheckInterval;
    }
  }
  monkey.ProveNoDeadEnd();
  const int reports = CrashReports();
  Node line = Node::Map();
  line.Set("seed", Node::Plain(std::to_string(game.options.seed)));
  line.Set("minutes", Node::Plain(Format("{0}", minutes)));
  line.Set("actions", Node::Plain(std::to_string(monkey.tally.actions)));
  line.Set("levels_won", Node::Plain(std::to_string(monkey.tally.levelsWon)));
  line.Set("restarts", Node::Plain(std::to_string(monkey.tally.restarts)));
  line.Set("level", Node::Plain(std::to_string(GameManager::User().LevelIndex)));
  Node seen = Node::List();
  for (const std::string& name : monkey.tally.seen) seen.items.push_back(Node::Text(name));
  line.Set("seen", seen);
  line.Set("crash_reports", Node::Plain(std::to_string(reports)));
  line.Set("ok", Node::Plain(reports == 0 && game.Faults() == 0 ? "true" : "false"));
  PrintLine(line);
  game.Quit();
  if (reports > 0) throw Error("{0} errors went to the crash reporter", reports);
}

}  // namespace quorbit::commands
