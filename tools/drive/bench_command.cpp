#include <algorithm>
#include <cstdlib>

#include "engine/render/display.h"
#include "engine/render/sprite_bench.h"
#include "tools/drive/commands.h"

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

constexpr Benchmark kBenchmarks[] = {
    {"sprites_frame_ms", SpritesFrame},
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
