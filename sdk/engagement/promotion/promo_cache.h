#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/core/future.h"
#include "sdk/engagement/promotion/cross_promo.h"
#include "sdk/engagement/promotion/promo_index.h"
#include "sdk/framework/logging/log_manager.h"

namespace quorbit::OrteliaGames::VantrelModule {

// Keeps copies of the promos' images and videos in the data folder. Only what has arrived and been written is
// indexed, so whatever failed is fetched again at the next start.
class PromoCache {
 public:
  explicit PromoCache(ILog& log) : log(log) {}

  // Reads the index, and points the catalogue's links at the packaged files where there are some.
  void Open(CrossPromoData& catalogue);
  // Deletes the images that the catalogue no longer uses, fetches the new ones all at once, and stores the index.
  Task DownloadImages(CrossPromoData catalogue);
  // Done when the video is indexed or has failed. Empty when it is there already, or the extension is refused.
  std::optional<Future<>> DownloadVideo(const std::string& link, const std::string& extension);

  const ModuleData& Index() const { return index; }

 private:
  enum class Media { Image, Video };

  void DeleteUnusedImages(const std::vector<std::string>& links);
  Future<> Download(Media media, const std::string& link, const std::string& extension);
  Future<std::string> Fetch(const std::string& link) const;
  void Keep(Media media, const std::string& link, const std::string& extension, const std::string& bytes);

  ILog& log;
  ModuleData index;
  // The only links that are read as files: a catalogue cannot name a file itself.
  std::set<std::string> packagedFiles;
  std::map<std::string, Future<>> videoDownloads;
};

}  // namespace quorbit::OrteliaGames::VantrelModule
