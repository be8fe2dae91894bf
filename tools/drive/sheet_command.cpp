#include <filesystem>

#include "engine/core/files.h"
#include "engine/render/bitmap_codec.h"
#include "tools/drive/commands.h"

namespace quorbit::commands {
namespace {

// A sheet holds this many levels, each as its start and its payoff side by side, in rows of four levels.
constexpr int kLevelsOnASheet = 24;
constexpr int kLevelsInARow = 4;
// Each picture at a third of its size: a 540x960 shot becomes 180x320, small enough for 24 levels and large enough
// to see what is on the stage.
constexpr int kShrink = 3;
constexpr int kGap = 12;
constexpr Pixel kInk{0x2B, 0x23, 0x50, 0xFF};

void Paste(Texture& sheet, const Texture& picture, int left, int top) {
  const std::span<Pixel> pixels = sheet.Edit();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x)
      pixels[static_cast<std::size_t>(top + y) * sheet.Width() + left + x] =
          picture.Pixels()[static_cast<std::size_t>(y) * picture.Width() + x];
  }
}

// One sheet of these levels' start and payoff pictures; a picture that is missing leaves its place dark.
Texture LayOut(const std::filesystem::path& folder, std::span<const int> questions) {
  std::optional<Texture> sheet;
  int width = 0, height = 0;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    for (const int side : {0, 1}) {
      const auto path = folder / Format("{0}-{1}.png", questions[i], side == 0 ? "start" : "payoff");
      if (!std::filesystem::exists(path)) continue;
      const Texture shot = DecodeBitmap(ReadFile(path));
      if (!sheet) {
        width = shot.Width() / kShrink;
        height = shot.Height() / kShrink;
        const int rows = (static_cast<int>(questions.size()) + kLevelsInARow - 1) / kLevelsInARow;
        sheet.emplace(kGap + kLevelsInARow * (2 * width + 3 * kGap), kGap + rows * (height + kGap));
        std::ranges::fill(sheet->Edit(), kInk);
      }
      const int column = static_cast<int>(i) % kLevelsInARow;
      const int row = static_cast<int>(i) / kLevelsInARow;
      Paste(*sheet, Resized(shot, width, height), kGap + column * (2 * width + 3 * kGap) + side * (width + kGap),
            kGap + row * (height + kGap));
    }
  }
  if (!sheet) throw Error("there are no pictures of questions {0} in {1}", questions.front(), folder.string());
  return *std::move(sheet);
}

}  // namespace

void Sheet(DrivenGame& game, const Arguments& arguments) {
  // A level that was not proved still has its pictures, which show where it stopped.
  const Proof proof = ProveLevels(game, arguments, false);
  const std::vector<int>& questions = proof.questions;
  const std::filesystem::path& folder = game.options.shotFolder;
  for (std::size_t first = 0, number = 1; first < questions.size(); first += kLevelsOnASheet, ++number) {
    const std::size_t count = std::min<std::size_t>(kLevelsOnASheet, questions.size() - first);
    const auto path = folder / Format("sheet-{0}.png", number);
    WriteFileAtomically(path, EncodePng(LayOut(folder, std::span(questions).subspan(first, count))));
    Node line = Node::Map();
    line.Set("sheet", Node::Text(path.string()));
    PrintLine(line);
  }
  if (!proof.proved) throw Error("some levels are not solved as their files say");
}

}  // namespace quorbit::commands
