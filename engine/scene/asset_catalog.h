#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/future.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// One template in the catalog. Its address, its GUID and each of its labels are keys that lead to it.
struct AssetLocation {
  static void Describe(Type<AssetLocation>& type);

  std::string address;
  std::string guid;
  std::vector<std::string> labels;
};

// Loads templates without holding up the caller: each request is answered in the next frame, in the order asked.
class AssetCatalog {
 public:
  // The document in which tools/pack lists the locations.
  static constexpr std::string_view kIndex = "catalog";

  AssetCatalog();

  std::vector<std::string> Keys() const;
  std::vector<AssetLocation> Locations(std::string_view key) const;
  Future<std::vector<AssetLocation>> Locate(std::string key);

  // Each of these fails for a key that leads nowhere, and takes the first location of one that leads to several.
  Future<AssetLocation> Load(std::string key);
  Future<Handle<SceneObject>> Instantiate(std::string key, SceneObject* parent = nullptr);

  // Gives back what a Load took.
  void Release(const AssetLocation& location);
  // Destroys an instance. False, doing nothing, for an object that is not one of the catalog's.
  bool ReleaseInstance(Handle<SceneObject> instance);
  // Loads and instances of an address that have not been given back.
  int UseCount(std::string_view address) const;

  // Makes loads of an address fail, as on a phone whose download of it broke.
  void SetFailing(const std::string& address, bool fails);

 private:
  AssetLocation Require(std::string_view key) const;

  std::vector<AssetLocation> locations;
  std::multiset<std::string, std::less<>> loads;
  std::map<ObjectId, std::string> instances;
  std::set<std::string> failing;
};

}  // namespace quorbit
