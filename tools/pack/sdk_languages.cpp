/*
 * Ships a text file for each active locale and writes the configuration again with their hashes.
 * Without a configuration document the step does nothing, and a locale without its file ends it
 * before the configuration is written.
 */
#include "engine/core/node_writer.h"
#include "engine/scene/documents.h"
#include "sdk/engagement/localization/lingova.h"
#include "sdk/engagement/localization/localization_utility.h"
#include "tools/pack/steps.h"

namespace quorbit {

using namespace OrteliaGames::Localization;

void PackSdkLanguages(Packer& packer) {
  constexpr std::string_view kConfigPath = "config/LanguageConfig";
  const Node* written = The<Documents>().Find(kConfigPath);
  if (!written) return;

  const auto files = packer.Sources("languages/sdk/", ".txt");
  std::map<std::string, std::string> hashes;
  for (const Locale& locale : Lingova::Config()->ActiveLocales()) {
    if (!files.contains(locale.Code))
      throw ContentError(written->where, "expected content/languages/sdk/{0}.txt", locale.Code);
    packer.Copy(Format("{0}/{1}.txt", LocalizationUtility::kFolderName, locale.Code), files.at(locale.Code));
    // Hashes the source, which has the same bytes as the shipped copy.
    hashes[locale.Code] = DataUtility::Md5(files.at(locale.Code));
  }
  // A copy, so the loaded document stays as written.
  Node config = *written;
  config.Set("Md5Hashes", ToNode(hashes));
  packer.Write(Format("{0}{1}", kConfigPath, Documents::kExtension), EncodeNode(config));
}

}  // namespace quorbit
