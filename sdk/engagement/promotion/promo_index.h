#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace quorbit::OrteliaGames::VantrelModule {

// A map from links to files, which is stored as two lists of one length.
class LinkMap {
 public:
  static void Describe(Type<LinkMap>& type);

  const std::vector<std::string>& Links() const { return links; }
  const std::string* Find(const std::string& link) const;
  void Set(const std::string& link, std::string file);
  void Remove(const std::string& link);
  // Throws when what was read into it has lists of different lengths.
  void Check() const;

 private:
  std::vector<std::string> links;
  std::vector<std::string> files;
};

// The index of what has been downloaded, with full paths.
struct ModuleData {
  static void Describe(Type<ModuleData>& type);

  // Brings an index of the older form up to date first. One that is damaged counts as empty.
  static ModuleData Load();
  void Store() const;

  LinkMap images;
  LinkMap videos;
};

// The links whose files come with the application, with their names in the asset folder.
struct LocalCache {
  static constexpr std::string_view kFile = "vantrel-cache.json";

  static void Describe(Type<LocalCache>& type);

  // Empty when the file cannot be read.
  static LocalCache Load();

  LinkMap streamingAssets;
};

}  // namespace quorbit::OrteliaGames::VantrelModule
