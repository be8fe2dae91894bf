/*
 * Runs the packing steps in a fixed order, in which the checks that note names precede the steps
 * that ship them. A step that throws ends early, but the later ones still run.
 */
#include "tools/pack/steps.h"

namespace quorbit {

std::set<std::string> PackContent(Packer& packer) {
  const std::vector<void (*)(Packer&)> steps = {
      CompileDocuments, CheckDocuments,   PackSounds,     PackPictures, PackFonts,  PackPhrases,
      CheckLevels,      PackSdkLanguages, PackGameStores, PackPromos,   PackVideos,
  };
  for (const auto step : steps) packer.Attempt([&] { step(packer); });
  return packer.Finish();
}

}  // namespace quorbit
