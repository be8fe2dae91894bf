/*
 * Keeps the lists that tie promo links to files: the index of downloads in the preferences, and
 * the packaged list in the asset folder. Loading the index migrates the older form, checks the
 * list lengths and drops entries that do not name one of the cache's own files. In both loads an
 * Error is logged and gives an empty result, so the caller goes on without copies.
 */
#include "sdk/engagement/promotion/promo_index.h"

#include <algorithm>
#include <cctype>

#include "engine/core/asset_folder.h"
#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text_utilities.h"

namespace quorbit::OrteliaGames::VantrelModule {
namespace {

constexpr std::string_view kIndexKey = "persistentData";
constexpr std::string_view kMigratedKey = "vantrel_toPersistentData";

// The older index was a single map, of images.
void Migrate() {
  Preferences& preferences = The<Preferences>();
  // Both forms live under the same key, so this flag alone tells whether the older one still has
  // to be converted. It is set before parsing, and a damaged older index is therefore not
  // converted again at the next start.
  if (preferences.GetInt(kMigratedKey) > 0) return;
  preferences.SetInt(kMigratedKey, 1);
  const ModuleData migrated{.images = FromJson<LinkMap>(preferences.GetString(kIndexKey, "{}"))};
  if (!migrated.images.Links().empty()) migrated.Store();
}

// The names that the cache gives its files: a random id in the form 8-4-4-4-12 of hexadecimal digits, and an
// extension of letters and digits, if any.
bool IsCacheName(std::string_view name) {
  constexpr std::string_view kShape = "hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh";
  // Guards the indexing below and the substr after it.
  if (name.size() < kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] == '-' ? name[i] != '-' : !std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  const std::string_view extension = name.substr(kShape.size());
  return extension.empty() ||
         (extension.size() > 1 && extension.front() == '.' &&
          std::ranges::all_of(extension.substr(1), [](unsigned char c) { return std::isalnum(c); }));
}

// A stored index is outside input: it may name any path at all, and the clean-up deletes what it names.
void DropForeignFiles(LinkMap& map) {
  // Joining with an empty name adds a trailing separator, which gives both sides of the comparison
  // the same form. Normalizing resolves ".." beforehand: with the folder /data/, /data/x/../f has
  // the parent /data/ and matches, while /data/x/f does not.
  const std::filesystem::path folder = (The<DataFolder>().Root() / "").lexically_normal();
  // Walks a copy of the links, as Remove changes the list itself.
  for (const std::string& link : std::vector(map.Links())) {
    const std::filesystem::path file = std::filesystem::path(*map.Find(link)).lexically_normal();
    if ((file.parent_path() / "") == folder && IsCacheName(file.filename().string())) continue;
    LogWarning("The index of promo downloads names {0}, which is not one of its files: the entry is dropped",
               file.string());
    map.Remove(link);
  }
}

}  // namespace

void LinkMap::Describe(Type<LinkMap>& type) {
  type.Field("m_keys", &LinkMap::links).Field("m_values", &LinkMap::files);
}

const std::string* LinkMap::Find(const std::string& link) const {
  const auto found = std::ranges::find(links, link);
  // A link and its file share one position, so the offset in links picks the entry of files. The
  // pointer holds until the next Set or Remove.
  return found == links.end() ? nullptr : &files[found - links.begin()];
}

void LinkMap::Set(const std::string& link, std::string file) {
  Remove(link);
  links.push_back(link);
  files.push_back(std::move(file));
}

void LinkMap::Remove(const std::string& link) {
  const auto found = std::ranges::find(links, link);
  if (found == links.end()) return;
  // The file goes first, because erasing from links invalidates the iterator that gives the
  // position.
  files.erase(files.begin() + (found - links.begin()));
  links.erase(found);
}

void LinkMap::Check() const {
  if (links.size() != files.size()) throw Error("there are {0} links for {1} files", links.size(), files.size());
}

void ModuleData::Describe(Type<ModuleData>& type) {
  type.Field("images", &ModuleData::images).Field("videos", &ModuleData::videos);
}

ModuleData ModuleData::Load() {
  try {
    Migrate();
    const std::string stored = The<Preferences>().GetString(kIndexKey);
    if (IsBlank(stored)) return {};
    auto index = FromJson<ModuleData>(stored);
    // Has to precede DropForeignFiles, whose Find would read past the end of a shorter files list.
    index.images.Check();
    index.videos.Check();
    DropForeignFiles(index.images);
    DropForeignFiles(index.videos);
    return index;
  } catch (const Error& error) {
    LogWarning("The index of promo downloads is damaged, and starts anew: {0}", error.what());
    return {};
  }
}

void ModuleData::Store() const { The<Preferences>().SetString(kIndexKey, ToJson(*this)); }

void LocalCache::Describe(Type<LocalCache>& type) { type.Field("streamingAssets", &LocalCache::streamingAssets); }

LocalCache LocalCache::Load() {
  const AssetFolder& assets = The<AssetFolder>();
  try {
    auto cache = FromJson<LocalCache>(assets.Read(kFile));
    cache.streamingAssets.Check();
    return cache;
  } catch (const Error& error) {
    LogError("Failed to load resource: {0}! {1}", assets.Path(kFile).string(), error.what());
    return {};
  }
}

}  // namespace quorbit::OrteliaGames::VantrelModule
