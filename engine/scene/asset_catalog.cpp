/*
 * Answers requests for templates by address, GUID or label from the index document, and counts
 * what is in use. The asynchronous calls all go through one helper, which does the work in the
 * next frame and hands the result or the failure to a future. Loads are counted by address and
 * instances tracked by object id, so that each can be given back on its own.
 */
#include "engine/scene/asset_catalog.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/scene/documents.h"
#include "engine/scene/resources.h"

namespace quorbit {
namespace {

// The answer is worked out when the frame comes, not when it is asked for, so it sees the state of
// that moment. An exception rejects the future instead of escaping into the scheduler.
template <class Answer>
auto InNextFrame(Answer answer) {
  const Promise<decltype(answer())> promise;
  The<Scheduler>().Start(CallAfter(NextFrame(), [promise, answer] {
    try {
      promise.Resolve(answer());
    } catch (...) {
      promise.Reject(std::current_exception());
    }
  }));
  return promise.GetFuture();
}

}  // namespace

void AssetLocation::Describe(Type<AssetLocation>& type) {
  type.Field("address", &AssetLocation::address)
      .Field("guid", &AssetLocation::guid)
      .Field("labels", &AssetLocation::labels);
}

AssetCatalog::AssetCatalog() {
  if (const Node* index = The<Documents>().Find(kIndex)) NodeReader().Read(*index, locations);
}

// The set removes labels that several locations share and leaves the keys sorted.
std::vector<std::string> AssetCatalog::Keys() const {
  std::set<std::string> keys;
  for (const AssetLocation& location : locations) {
    keys.insert({location.address, location.guid});
    keys.insert(location.labels.begin(), location.labels.end());
  }
  return {keys.begin(), keys.end()};
}

std::vector<AssetLocation> AssetCatalog::Locations(std::string_view key) const {
  std::vector<AssetLocation> found;
  std::ranges::copy_if(locations, std::back_inserter(found), [&](const AssetLocation& location) {
    return location.address == key || location.guid == key || std::ranges::count(location.labels, key) > 0;
  });
  return found;
}

// Unlike Load, an unknown key gives an empty list here.
Future<std::vector<AssetLocation>> AssetCatalog::Locate(std::string key) {
  return InNextFrame([this, key] { return Locations(key); });
}

Future<AssetLocation> AssetCatalog::Load(std::string key) {
  return InNextFrame([this, key] {
    const AssetLocation location = Require(key);
    // Stored by address, so a load asked for by label or GUID counts for the same asset.
    loads.insert(location.address);
    return location;
  });
}

Future<Handle<SceneObject>> AssetCatalog::Instantiate(std::string key, SceneObject* parent) {
  return InNextFrame([this, key, parent = Handle<SceneObject>(parent)] {
    const std::string address = Require(key).address;
    // A set id with no object behind it means the parent has gone; an unset id means that none was
    // given, which is allowed.
    if (parent.Id().IsSet() && !parent) throw Error("the parent of \"{0}\" was destroyed while it loaded", address);
    const Handle<SceneObject> instance = The<Resources>().Spawn(address, parent.Get());
    // Instances may be destroyed without ReleaseInstance, so their entries are cleared here, or
    // the map would keep growing.
    std::erase_if(instances, [](const auto& entry) { return !FindObject(entry.first); });
    instances[instance.Id()] = address;
    return instance;
  });
}

// Extracting takes out a single entry, where erasing by key would drop every load of the address.
// After two loads, one release leaves a count of one.
void AssetCatalog::Release(const AssetLocation& location) { loads.extract(location.address); }

bool AssetCatalog::ReleaseInstance(Handle<SceneObject> instance) {
  // True even for an instance that was destroyed by other means, as long as its entry remains.
  if (!instances.erase(instance.Id())) return false;
  if (instance) instance->Destroy();
  return true;
}

int AssetCatalog::UseCount(std::string_view address) const {
  const auto isUse = [&](const auto& entry) { return entry.second == address && FindObject(entry.first); };
  return static_cast<int>(loads.count(address) + std::ranges::count_if(instances, isUse));
}

void AssetCatalog::SetFailing(const std::string& address, bool fails) {
  if (fails) {
    failing.insert(address);
  } else {
    failing.erase(address);
  }
}

// Only the first location is tried: if that one fails, others with the same label are not used in
// its place.
AssetLocation AssetCatalog::Require(std::string_view key) const {
  const auto found = Locations(key);
  if (found.empty()) throw Error("the catalog has no \"{0}\"", key);
  if (failing.contains(found.front().address) || !The<Documents>().FindTemplate(found.front().address)) {
    throw Error("\"{0}\" could not be loaded", key);
  }
  return found.front();
}

}  // namespace quorbit
