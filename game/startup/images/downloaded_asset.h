#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/reflection.h"

namespace quorbit {

// A file that was fetched from `url` and kept at `localPath` below the data folder.
struct DownloadedAssetItem {
  static void Describe(Type<DownloadedAssetItem>& type);

  std::string url;
  std::string localPath;
  int version = 0;
  DateTime dateCreated;
};

// The fetched files, by name.
struct DownloadedAssetDatabase {
  static void Describe(Type<DownloadedAssetDatabase>& type);

  std::map<std::string, DownloadedAssetItem> assets;
};

}  // namespace quorbit
