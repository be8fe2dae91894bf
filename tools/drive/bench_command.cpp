#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>
#include <utility>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_bench.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/profile/user_profile.h"
#include "game/startup/questions/level_order.h"
#include "sdk/framework/storage/encryptor.h"
#include "sdk/framework/storage/storix.h"
#include "sdk/framework/storage/storix_utils.h"
#include "sdk/services/inventory/duskel.h"
#include "tools/drive/commands.h"
#include "tools/drive/game_steps.h"

namespace quorbit::commands {
namespace {

Node Figure(double value) { return Node::Plain(ToText(value, "0.###")); }

// A benchmark adds "value", and whatever helps to judge it, to its line.
struct Benchmark {
  std::string_view name;
  void (*measure)(DrivenGame& game, Node& line);
};

void OpenWindowIfAsked() {
  const char* video = std::getenv("SDL_VIDEODRIVER");
  if (video && *video && std::string_view(video) != "offscreen") The<Display>().OpenWindow(false);
}

void SpritesFrame(DrivenGame& game, Node& line) {
  game.Prepare();
  OpenWindowIfAsked();
  const SpriteBenchResult result = MeasureSprites();
  line.Set("value", Figure(result.frameMs));
  line.Set("bare", Figure(result.bareFrameMs));
}

// Milliseconds since the kernel started this process, from /proc: good to its clock tick, a hundredth of a second.
double MillisecondsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), {});
  // The fields after the name, which is in brackets and may hold blanks; the start time is the 22nd field.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  return (uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000;
}

// From the start of the process to the boot scene's first picture, drawn.
void FirstFrame(DrivenGame& game, Node& line) {
  game.Start();
  OpenWindowIfAsked();
  game.driver.Step();
  The<Renderer>().Capture();
  line.Set("value", Figure(MillisecondsSinceProcessStart()));
}

// A profile far along: every level passed and every bonus level played, with the inventory beside it.
OrteliaGames::StorixModule::Storix::Dictionary FullProfileStore() {
  UserProfile profile;
  for (int level = 1; level <= AppConstants::GameDataLastLevel; ++level) profile.PassedLevels.push_back({level, level});
  for (int bonus = 1; bonus <= 36; ++bonus) {
    BonusLevel record{.levelInfo = {.levelNo = bonus,
                                    .prefabName = Format("SpecialLevel{0}", bonus),
                                    .unlockingRequiredKey = 3,
                                    .rewards = {{"it-brainpoint", 100}, {"it-key", 1}}}};
    record.Star = 3;
    record.IsFinished = true;
    profile.BonusLevels.push_back(record);
  }
  profile.Version = 1200;
  OrteliaGames::DuskelModule::InventoryPayload inventory;
  for (const char* item : {"it-brainpoint", "it-hint", "it-skip", "it-key", "it-ticket", "it-spin"}) {
    inventory.items.push_back({item, 250});
  }
  return {{"UserProfile", Value(profile)}, {"inventory", Value(inventory)}};
}

// Serialising and enciphering that store, as every save of the profile does.
void Save(DrivenGame& game, Node& line) {
  using OrteliaGames::StorixModule::Encryptor;
  using OrteliaGames::StorixModule::StorixUtils;
  game.Prepare();
  const auto store = FullProfileStore();
  constexpr int kRounds = 50;
  std::size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) bytes = Encryptor::Encrypt(StorixUtils::Serialize(store)).size();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  line.Set("value", Figure(spent.count() / kRounds));
  line.Set("bytes", Figure(static_cast<double>(bytes)));
}

// Each level, the first time the process shows it: from the request to its first picture, drawn. The slowest counts.
void LevelLoad(DrivenGame& game, Node& line) {
  constexpr int kFrameLimit = 600;
  StartAsPlayer(game);
  OpenWindowIfAsked();
  // A window draws every frame: what is on the screen before the first request has been drawn once already.
  The<Renderer>().Capture();
  const LevelOrder* order = The<Resources>().LoadConfig<LevelOrder>();
  if (!order || order->questions.empty()) throw Error("the game has no levels");
  GameManager& manager = *GameManager::Instance();
  double slowest = 0;
  int slowestQuestion = 0;
  for (const int question : order->questions) {
    const auto start = std::chrono::steady_clock::now();
    manager.SRPlayLevel(question);
    int frames = 0;
    while (manager.State() != GameState::Playing || !The<World>().FindByName(std::to_string(question))) {
      if (++frames > kFrameLimit) throw Error("question {0} did not start", question);
      game.driver.Step();
    }
    game.driver.Step();
    The<Renderer>().Capture();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() > slowest) {
      slowest = spent.count();
      slowestQuestion = question;
    }
  }
  line.Set("value", Figure(slowest));
  line.Set("question", Node::Plain(std::to_string(slowestQuestion)));
}

// What a finger does while the frames are timed: it drags a prop about in a level, back and forth, and then scrolls
// the map up and down.
constexpr int kFrameQuestion = 3;
constexpr std::string_view kLevelGestures[] = {
    "drag Bear by 420 360",  "drag Bear by -420 -360", "drag Bear by -300 500",
    "drag Bear by 300 -500", "drag Bear by 420 360",   "drag Bear by -420 -360",
};
constexpr std::string_view kMapGestures[] = {
    "drag MapMirror by 0 -1400", "drag MapMirror by 0 -1400", "drag MapMirror by 0 -1400",
    "drag MapMirror by 0 1400",  "drag MapMirror by 0 1400",  "drag MapMirror by 0 1400",
};

template <std::size_t N>
void TimeGestures(DrivenGame& game, const std::string_view (&gestures)[N], const std::function<void(double)>& each) {
  The<Renderer>().Capture();
  game.driver.afterFrame = each;
  for (const std::string_view gesture : gestures) game.driver.Run(gesture);
  game.driver.afterFrame = nullptr;
}

// Runs the gestures with `each` told of every frame and of how long its update took, in milliseconds.
void TimeFrames(DrivenGame& game, const std::function<void(double)>& each) {
  StartAsPlayer(game);
  OpenWindowIfAsked();
  GameManager& manager = *GameManager::Instance();
  manager.SRPlayLevel(kFrameQuestion);
  game.driver.WaitUntil([&] { return manager.State() == GameState::Playing; }, 10);
  game.driver.RunScript("until Bear", "frames");
  TimeGestures(game, kLevelGestures, each);
  manager.ShowGameplayMap();
  game.driver.RunScript("wait 2\nuntil MapMirror", "to the map");
  TimeGestures(game, kMapGestures, each);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) throw Error("no frame was timed");
  std::ranges::sort(values);
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SetFrameFigures(Node& line, const std::vector<double>& times) {
  line.Set("value", Figure(Percentile(times, 0.99)));
  line.Set("median", Figure(Percentile(times, 0.5)));
  line.Set("frames", Figure(static_cast<double>(times.size())));
}

// Update, layout and batching, without drawing.
void LogicFrame(DrivenGame& game, Node& line) {
  std::vector<double> times;
  TimeFrames(game, [&](double update) {
    const auto start = std::chrono::steady_clock::now();
    The<Renderer>().Prepare();
    times.push_back(update + Since(start));
  });
  SetFrameFigures(line, times);
}

// The same frames, drawn and presented.
void WholeFrame(DrivenGame& game, Node& line) {
  std::vector<double> times;
  TimeFrames(game, [&](double update) {
    const auto start = std::chrono::steady_clock::now();
    The<Renderer>().DrawFrame();
    times.push_back(update + Since(start));
  });
  SetFrameFigures(line, times);
}

// The most draw calls of a frame: in the level and on the map while the finger works, and on the level-complete
// panel after a win.
void DrawCalls(DrivenGame& game, Node& line) {
  int most = 0;
  std::string where = "level";
  const auto count = [&](std::string_view screen) {
    if (The<Renderer>().Stats().drawCalls <= most) return;
    most = The<Renderer>().Stats().drawCalls;
    where = screen;
  };
  TimeFrames(game, [&](double) {
    The<Renderer>().DrawFrame();
    count(GameManager::Instance()->State() == GameState::Map ? "map" : "level");
  });
  GameManager::Instance()->SRPlayLevel(kFrameQuestion);
  game.driver.RunScript("wait 2\nuntil Bear", "back to the level");
  game.driver.RunScript(LevelSteps(kFrameQuestion, "solution"), "solution");
  game.driver.WaitUntil([] { return The<World>().FindByName("Next") != nullptr; }, 30);
  game.driver.afterFrame = [&](double) {
    The<Renderer>().DrawFrame();
    count("level-complete panel");
  };
  game.driver.Wait(4);
  game.driver.afterFrame = nullptr;
  line.Set("value", Figure(most));
  line.Set("screen", Node::Text(where));
}

// A field of /proc/self/status in megabytes: "VmHWM", the most memory the process has held, or "VmRSS", what it holds.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') continue;
    std::istringstream value(line.substr(field.size() + 1));
    double kilobytes = 0;
    value >> kilobytes;
    return kilobytes / 1024;
  }
  throw Error("/proc/self/status has no {0}", field);
}

// The memory of a whole campaign from a new player's boot, every frame drawn: the most the process held, and what it
// held after the tenth level and after the last, which should be about the same.
void PeakMemory(DrivenGame& game, Node& line) {
  bool windowAsked = false;
  game.driver.afterFrame = [&](double) {
    if (!std::exchange(windowAsked, true)) OpenWindowIfAsked();
    The<Renderer>().DrawFrame();
  };
  constexpr int kSettled = 10;
  double settled = 0;
  double last = 0;
  PlayCampaign(game, 0, 0, [&](int level, const std::string&) {
    if (level == kSettled) settled = StatusMegabytes("VmRSS");
    last = StatusMegabytes("VmRSS");
  });
  game.driver.afterFrame = nullptr;
  line.Set("value", Figure(StatusMegabytes("VmHWM")));
  line.Set("after_level_10", Figure(settled));
  line.Set("after_last_level", Figure(last));
}

constexpr Benchmark kBenchmarks[] = {
    {"first_frame_ms", FirstFrame},     {"level_load_ms", LevelLoad}, {"logic_frame_ms", LogicFrame},
    {"frame_ms", WholeFrame},           {"draw_calls", DrawCalls},    {"save_ms", Save},
    {"sprites_frame_ms", SpritesFrame}, {"peak_rss_mb", PeakMemory},
};

}  // namespace

void Bench(DrivenGame& game, const Arguments& arguments) {
  for (const std::string& name : arguments) {
    if (std::ranges::count(kBenchmarks, name, &Benchmark::name) == 0) throw Error("there is no benchmark {0}", name);
  }
  for (const Benchmark& benchmark : kBenchmarks) {
    if (!arguments.empty() && std::ranges::count(arguments, benchmark.name) == 0) continue;
    Node line = Node::Map();
    line.Set("name", Node::Text(std::string(benchmark.name)));
    benchmark.measure(game, line);
    PrintLine(line);
  }
}

}  // namespace quorbit::commands
