/*
 * Copies the licence and the chosen weights of a font package into the fonts folder, then writes
 * an index of them. The list of files gathered while copying serves as both the inputs and the
 * content of that index.
 */
#include "engine/text/fonts.h"

#include "tools/pack/steps.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackage = "@expo-google-fonts/fredoka";
constexpr std::string_view kWeights[] = {"500Medium", "600SemiBold", "700Bold"};

}  // namespace

void PackFonts(Packer& packer) {
  const fs::path package = packer.NpmModules() / kPackage;
  const std::string folder(Fonts::kFolder);
  packer.Copy(folder + "LICENSE", package / "LICENSE_FONT");

  std::vector<fs::path> files;
  for (const std::string_view weight : kWeights) {
    files.push_back(package / weight / Format("Fredoka_{0}.ttf", weight));
    packer.Copy(folder + files.back().filename().string(), files.back());
  }
  packer.Produce(std::string(Fonts::kIndexFile), files, [&] {
    std::string index;
    for (const fs::path& file : files) index += Fonts::IndexLine(file, folder + file.filename().string());
    // Fallback fonts are not copied: their lines name the files where they are, and follow those
    // of the packed fonts.
    for (const fs::path& file : Fonts::FindFallbackFiles()) index += Fonts::IndexLine(file, file.string());
    return index;
  });
}

}  // namespace quorbit
