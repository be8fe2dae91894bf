/*
 * Describes the downloaded-asset records to the engine's reflection, giving each member a string
 * name; the database reaches the item type through its map.
 */
#include "game/startup/images/downloaded_asset.h"

namespace quorbit {

void DownloadedAssetItem::Describe(Type<DownloadedAssetItem>& type) {
  type.Field("url", &DownloadedAssetItem::url)
      .Field("localPath", &DownloadedAssetItem::localPath)
      .Field("version", &DownloadedAssetItem::version)
      .Field("dateCreated", &DownloadedAssetItem::dateCreated);
}

void DownloadedAssetDatabase::Describe(Type<DownloadedAssetDatabase>& type) {
  type.Field("assets", &DownloadedAssetDatabase::assets);
}

}  // namespace quorbit
