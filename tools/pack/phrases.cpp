#include "engine/core/files.h"
#include "engine/scene/documents.h"
#include "engine/text/localization.h"
#include "tools/pack/steps.h"

namespace quorbit {
namespace {

// The English texts that a level file gives, by the keys that the game asks for: "Q35", "H35" and "C35".
std::string LevelPhrases(Packer& packer) {
  constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
      {"question", "Q"}, {"hint", "H"}, {"compliment", "C"}};
  std::string lines;
  for (const auto& [number, source] : packer.Sources("levels/", ".yaml")) {
    const Node* level = The<Documents>().Find("levels/" + number);
    if (!level || !level->Find("use") || level->Find("use")->AsScalar() != "level") continue;
    packer.Attempt([&] {
      for (const auto& [field, prefix] : kTexts) {
        const Node* text = level->Find(field);
        if (!text || Trim(text->AsScalar()).empty()) throw ContentError(level->where, "a level needs its {0}", field);
        lines += Format("{0}{1} = {2}\n", prefix, number, ReplaceAll(text->AsScalar(), "\n", "\\n"));
      }
    });
  }
  return lines;
}

}  // namespace

std::string PackagedEnglish(Packer& packer) {
  const auto source = packer.Sources().find("languages/English.txt");
  std::string english = source == packer.Sources().end() ? "" : ReadFile(source->second);
  // The levels' lines begin on a line of their own, also after a file whose last line has no break.
  if (!english.empty() && !english.ends_with('\n')) english += '\n';
  return english + LevelPhrases(packer);
}

void PackPhrases(Packer& packer) {
  const std::string english = PackagedEnglish(packer);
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
