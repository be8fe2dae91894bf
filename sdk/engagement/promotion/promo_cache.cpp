/*
 * Fetches promo media, stores it under generated file names and indexes each path by its link.
 * Open has to run first: it loads the index and rewrites packaged links, which decides how Fetch
 * reads them. Images then arrive as a batch, videos one by one on request; both pass through
 * Download, Fetch and Keep, where a failure ends as a logged warning.
 */
#include "sdk/engagement/promotion/promo_cache.h"

#include <algorithm>
#include <cctype>

#include "engine/core/asset_folder.h"
#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "engine/render/bitmap_codec.h"
#include "engine/scene/application.h"

namespace quorbit::OrteliaGames::VantrelModule {
namespace {

// The extension comes with the promo and is appended to a file name, so it is held to a dot with
// letters or digits: ".mp4" passes, "mp4", "." and "./a" do not. An empty one gives a name without
// extension.
bool IsSafeExtension(std::string_view extension) {
  if (extension.empty()) return true;
  return extension.size() > 1 && extension.front() == '.' &&
         std::ranges::all_of(extension.substr(1), [](unsigned char c) { return std::isalnum(c); });
}

std::filesystem::path NewFilePath(const std::string& extension) {
  std::filesystem::path path;
  // A seeded run draws the names of the run before it again.
  do {
    // Drawn in a statement of its own, as the order in which two arguments are evaluated is not
    // fixed and a seeded run must repeat.
    const auto high = The<Random>().Bits();
    std::string guid = Format("{0:x16}{1:x16}", high, The<Random>().Bits());
    // The places count the dashes already inserted: 32 digits become 36 characters in groups of
    // 8-4-4-4-12, the form that the index accepts when it is read back.
    for (const int place : {8, 13, 18, 23}) guid.insert(guid.begin() + place, '-');
    path = The<DataFolder>().Path(guid + extension);
  } while (std::filesystem::exists(path));
  return path;
}

std::vector<std::string> ImageLinks(const CrossPromoData& catalogue) {
  std::vector<std::string> links;
  for (const auto& [key, promo] : catalogue.Promos) {
    for (const auto* list : {&promo.hrImages, &promo.mrImages, &promo.lrImages})
      links.insert(links.end(), list->begin(), list->end());
  }
  return links;
}

}  // namespace

void PromoCache::Open(CrossPromoData& catalogue) {
  index = ModuleData::Load();
  const LocalCache packaged = LocalCache::Load();
  const auto redirect = [&](std::string& link) {
    const std::string* name = packaged.streamingAssets.Find(link);
    if (!name) return;
    link = The<AssetFolder>().Path(*name).string();
    packagedFiles.insert(link);
  };
  for (auto& [key, promo] : catalogue.Promos) {
    for (auto* list : {&promo.hrImages, &promo.mrImages, &promo.lrImages}) std::ranges::for_each(*list, redirect);
    redirect(promo.videoUrl);
  }
}

Task PromoCache::DownloadImages(CrossPromoData catalogue) {
  const std::vector<std::string> links = ImageLinks(catalogue);
  DeleteUnusedImages(links);
  std::map<std::string, Future<>> started;
  for (const std::string& link : links) {
    if (link.empty()) {
      log.Warn("Image url shouldn't be null or empty.");
    } else if (index.images.Find(link)) {
      log.Debug("Already downloaded, skipping... (" + link + ")");
    } else if (started.contains(link)) {
      log.Debug("Already downloading, skipping... (" + link + ")");
    } else {
      started.emplace(link, Download(Media::Image, link, ""));
    }
  }
  // All are running by now, so this takes about as long as the slowest. Their futures resolve
  // after a failure too, so one bad link does not hold up the rest.
  for (const auto& download : started) co_await download.second.Done();
  index.Store();
}

void PromoCache::DeleteUnusedImages(const std::vector<std::string>& links) {
  const std::set<std::string> used(links.begin(), links.end());
  // One empty link suspends the whole clean-up, whereas a catalogue without links removes every
  // indexed image.
  if (used.contains("")) return;
  for (const std::string& link : std::vector(index.images.Links())) {
    if (used.contains(link)) continue;
    std::error_code ignored;
    std::filesystem::remove(*index.images.Find(link), ignored);
    index.images.Remove(link);
  }
}

std::optional<Future<>> PromoCache::DownloadVideo(const std::string& link, const std::string& extension) {
  if (index.videos.Find(link)) return std::nullopt;
  if (!IsSafeExtension(extension)) {
    log.Error("Invalid video extension: " + extension);
    return std::nullopt;
  }
  // Finished downloads are forgotten first, so a video that failed can be requested again, while
  // one still running is shared by its callers.
  std::erase_if(videoDownloads, [](const auto& download) { return download.second.IsDone(); });
  if (!videoDownloads.contains(link)) videoDownloads.emplace(link, Download(Media::Video, link, extension));
  return videoDownloads.at(link);
}

Future<> PromoCache::Download(Media media, const std::string& link, const std::string& extension) {
  const Promise<> done;
  Fetch(link).Then([this, media, link, extension, done](const Future<std::string>& bytes) {
    try {
      // Get throws when the fetch was rejected, so fetch and write errors meet in one handler and
      // done is resolved in either case.
      Keep(media, link, extension, bytes.Get());
    } catch (const std::exception& error) {
      log.Warn(Format("Failed to download {0}: {1}", link, error.what()));
    }
    done.Resolve();
  });
  return done.GetFuture();
}

Future<std::string> PromoCache::Fetch(const std::string& link) const {
  const Promise<std::string> bytes;
  if (packagedFiles.contains(link)) {
    try {
      bytes.Resolve(ReadFile(link));
    } catch (const Error& error) {
      bytes.Reject(error);
    }
    return bytes.GetFuture();
  }
  HttpRequest request{.url = link};
  request.headers["referer"] = "http://" + The<Application>().Identifier();
  The<Http>().Send(std::move(request)).Then([bytes](const Future<HttpResponse>& response) {
    if (response.Failed()) return bytes.Reject(Error("{0}", response.ErrorText()));
    if (!response.Get().IsSuccess()) return bytes.Reject(Error("the status is {0}", response.Get().status));
    bytes.Resolve(response.Get().body);
  });
  return bytes.GetFuture();
}

void PromoCache::Keep(Media media, const std::string& link, const std::string& extension, const std::string& bytes) {
  // The order matters: contents are checked, then written, then indexed, so a throw before Set
  // leaves no entry for a missing file.
  if (bytes.empty()) throw Error("it is empty");
  if (media == Media::Image && !IsBitmap(bytes)) throw Error("it is not a picture");
  const std::string path = NewFilePath(extension).string();
  WriteFileAtomically(path, bytes);
  log.Debug("Created file : " + path);
  (media == Media::Image ? index.images : index.videos).Set(link, path);
  // Images are stored together at the end of their batch; a video has no batch and is stored at
  // once.
  if (media == Media::Video) index.Store();
}

}  // namespace quorbit::OrteliaGames::VantrelModule
