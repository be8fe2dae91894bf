#pragma once

#include <set>
#include <string>

#include "tools/pack/packer.h"

namespace quorbit {

// Runs every step and answers the mistakes. The current runtime's asset folder must be the packer's output.
std::set<std::string> PackContent(Packer& packer);

// Compiles every YAML file, and lists the templates in the catalog.
void CompileDocuments(Packer& packer);

// Builds every configuration asset, scene and template as the game would, but runs no hook. This finds the
// mistakes, and the names that later steps ship.
void CheckDocuments(Packer& packer);

// Synthesises every score of content/sound. All are shipped, since the game also plays them by path.
void PackSounds(Packer& packer);

// Ships the pictures in use, from content/art or else from the art set.
void PackPictures(Packer& packer);

// Ships Fredoka, and the index of all fonts.
void PackFonts(Packer& packer);

// The English phrases as the game ships them: content/languages/English.txt, then each level's texts.
std::string PackagedEnglish(Packer& packer);
// Ships the English phrases, and checks that they hold every text key in use.
void PackPhrases(Packer& packer);
// Ships the SDK's language files, and adds their hashes to the packed LanguageConfig.
void PackSdkLanguages(Packer& packer);

// Checks what makes each level its own: the comment of its idea on its first line, a short question, texts that no
// other level says, and neighbours in the order that differ in setting and first gesture. Writes the catalogue of the
// levels in play order to CatalogueFile.
void CheckLevels(Packer& packer);
// Beside the output folder, and not shipped: build/assets.riddles.md for build/assets.
std::filesystem::path CatalogueFile(const Packer& packer);

// Ships the game's packaged stores (the question pool from the level order, the configuration and the language
// list), its language files, and the level count.
void PackGameStores(Packer& packer);

// Ships the packaged promos' pictures as PNG files, and the map that leads to them.
void PackPromos(Packer& packer);

// Films every clip of content/video. It plays what the other steps have shipped, so it comes last.
void PackVideos(Packer& packer);

}  // namespace quorbit
