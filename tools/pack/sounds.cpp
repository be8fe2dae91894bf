/*
 * Renders the scores to WAV files, then checks that the sounds content asks for have a score. Each
 * score and each name is attempted by itself, so one mistake does not hide the others.
 */
#include "engine/audio/sound_clip.h"
#include "engine/scene/documents.h"
#include "tools/pack/steps.h"
#include "tools/pack/synthesiser.h"

namespace quorbit {

void PackSounds(Packer& packer) {
  const auto scores = packer.Sources("sound/", ".yaml");
  for (const auto& [path, source] : scores) {
    const Node* score = The<Documents>().Find("sound/" + path);
    if (!score) continue;
    packer.Attempt(
        [&] { packer.Produce("sound/" + path + ".wav", {source}, [&] { return EncodeWav(Synthesise(*score)); }); });
  }
  for (const auto& [name, where] : packer.Uses(SoundCategory::kName)) {
    const std::string path = SoundCategory::PathOf(name);
    packer.Attempt([&] {
      if (!scores.contains(path)) throw ContentError(where, "expected a sound at content/sound/{0}.yaml", path);
    });
  }
}

}  // namespace quorbit
