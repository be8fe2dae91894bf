#include "engine/core/files.h"
#include "engine/text/localization.h"
#include "tools/pack/steps.h"

namespace quorbit {

void PackPhrases(Packer& packer) {
  const auto source = packer.Sources().find("languages/English.txt");
  const std::string english = source == packer.Sources().end() ? "" : ReadFile(source->second);
  packer.Write(std::string(Localization::kPackagedFile), english);

  const Phrases phrases = ParsePhrases(english);
  for (const auto& use : packer.Uses(TextKeyCategory::kName)) {
    if (phrases.contains(use.first)) continue;
    packer.Attempt([&] {
      throw ContentError(use.second, "there is no text \"{0}\" in content/languages/English.txt", use.first);
    });
  }
}

}  // namespace quorbit
