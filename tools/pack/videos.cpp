/*
 * Turns each clip description into the bytes of an mp4 by running its template in the engine and
 * capturing it frame by frame. PackVideos reads and checks a clip, then hands Produce a callback
 * that ends in Film, which runs on a thread of its own and leaves its result in a temporary file
 * for Encode to read back. A second pass checks that the clip names used elsewhere exist.
 */
#include <algorithm>
#include <future>

#include "app/wiring.h"
#include "engine/core/files.h"
#include "engine/core/node_reader.h"
#include "engine/core/yaml.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/video/video_player.h"
#include "tools/pack/steps.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

// A file of content/video.
struct Clip {
  static void Describe(Type<Clip>& type) {
    type.Field("template", &Clip::subject)
        .Field("width", &Clip::width)
        .Field("height", &Clip::height)
        .Field("seconds", &Clip::seconds)
        .Field("framesPerSecond", &Clip::framesPerSecond);
  }

  // Rounding keeps a frame that a cast would lose: 0.29 seconds at 100 frames per second
  // multiplies to just under 29 and still gives 29.
  int FrameCount() const { return static_cast<int>(std::lround(seconds * framesPerSecond)); }

  std::string subject;
  int width = 0;
  int height = 0;
  double seconds = 0;
  int framesPerSecond = 24;
};

Clip ReadClip(const fs::path& source) {
  const Node document = ParseYaml(ReadFile(source), source.string());
  const auto clip = NodeReader().Read<Clip>(document);
  if (clip.width <= 0 || clip.height <= 0 || clip.width % 2 != 0 || clip.height % 2 != 0)
    throw ContentError(document.where, "expected an even width and height");
  // Both tests are needed, as a negative rate times a negative length gives a positive count. A
  // length of 0.02 seconds at 24 rounds to 0 frames and is refused.
  if (clip.framesPerSecond <= 0 || clip.FrameCount() <= 0)
    throw ContentError(document.where, "expected a length of one frame or more");
  if (!The<Resources>().HasTemplate(clip.subject))
    throw ContentError(document.where, "expected a template named \"{0}\"", clip.subject);
  return clip;
}

// Needs a texture at least as high as the cut. Halving before multiplying by the width keeps the
// start on a whole row: 5 spare rows of 4 pixels skip 8 pixels, not 10.
Texture MiddleRows(const Texture& whole, int height) {
  Texture rows(whole.Width(), height);
  const int skipped = (whole.Height() - height) / 2 * whole.Width();
  std::ranges::copy(whole.Pixels().subspan(skipped, rows.Pixels().size()), rows.Edit().begin());
  return rows;
}

// Plays the clip in a runtime of its own, so it needs a thread that has none.
void Film(const Clip& clip, const RuntimeOptions& options, const fs::path& file) {
  Runtime runtime(options);
  RegisterContentTypes();
  std::string fault;
  runtime.faulted.Subscribe([&](const Fault& reported) { fault = reported.message; });

  // The narrowest screen, at the clip's width.
  const int screenHeight = static_cast<int>(clip.width * Screen::kHeight / Screen::kNarrowest);
  // The window is never lower than the clip, so MiddleRows has enough rows to cut from.
  The<Screen>().windowPixels = Vec2(clip.width, std::max(clip.height, screenHeight));
  SceneObject& stage = The<World>().Create("Stage");
  stage.Add<Canvas>();
  The<Resources>().Spawn(clip.subject, &stage);

  VideoEncoder encoder(file, clip.width, clip.height, clip.framesPerSecond);
  for (int frame = 0; frame < clip.FrameCount(); ++frame) {
    // Time advances by frame, not by the clock, so slow rendering does not change the motion. The
    // first picture is taken one step in.
    runtime.Step(1.0 / clip.framesPerSecond);
    if (!fault.empty()) throw Error("{0} cannot be filmed: {1}", clip.subject, fault);
    encoder.Add(MiddleRows(The<Renderer>().Capture(), clip.height));
  }
  encoder.Finish();
}

std::string Encode(const Clip& clip) {
  RuntimeOptions options = Runtime::Current().Options();
  options.dataFolder.clear();
  const fs::path file = options.assetFolder / "unfinished.mp4";
  // Waiting with get keeps the captured references alive, and rethrows here what Film throws.
  std::async(std::launch::async, [&] { Film(clip, options, file); }).get();
  std::string bytes = ReadFile(file);
  fs::remove(file);
  return bytes;
}

// A template may draw on any of these.
std::vector<fs::path> InputsOf(const Packer& packer, const fs::path& clip) {
  std::vector<fs::path> inputs = {clip};
  for (const auto& [name, source] : packer.Sources()) {
    if (name.starts_with("templates/") || name.starts_with("art/") || name == "theme.yaml") inputs.push_back(source);
  }
  return inputs;
}

}  // namespace

void PackVideos(Packer& packer) {
  const auto clips = packer.Sources("video/", ".yaml");
  for (const auto& [name, source] : clips) {
    packer.Attempt([&] {
      const Clip clip = ReadClip(source);
      packer.Produce("video/" + name + ".mp4", InputsOf(packer, source), [&] { return Encode(clip); });
    });
  }
  for (const auto& [name, where] : packer.Uses(VideoCategory::kName)) {
    packer.Attempt([&] {
      if (!clips.contains(name)) throw ContentError(where, "there is no clip \"{0}\" in content/video", name);
    });
  }
}

}  // namespace quorbit
