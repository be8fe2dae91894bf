#include "game/startup/catalog/load_assets_by_label_operation.h"

#include <algorithm>
#include <cctype>

#include "sdk/framework/managers/frame_task_manager.h"

namespace quorbit::Zandor::AssetManagement {
namespace {

// Thirty-two hex digits, bare or in groups of 8-4-4-4-12, the grouped form also in braces or brackets.
bool IsGuid(std::string_view text) {
  const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  if (text.size() == 32) return std::ranges::all_of(text, isHex);
  if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
    text = text.substr(1, 36);
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !isHex(text[i])) return false;
  }
  return true;
}

// The template that a location leads to: locations that share it hold the same asset.
const std::string& InternalIdOf(const AssetLocation& location) { return location.address; }

// The key that leads to this location alone.
const std::string& PrimaryKeyOf(const AssetLocation& location) {
  return location.guid.empty() ? location.address : location.guid;
}

}  // namespace

LoadAssetsByLabelOperation::LoadAssetsByLabelOperation(std::shared_ptr<LoadHandles> loadedDictionary,
                                                       std::shared_ptr<LoadHandles> loadingDictionary,
                                                       std::string label, LoadedCallback loadedCallback)
    : loadedDictionary(loadedDictionary ? std::move(loadedDictionary) : std::make_shared<LoadHandles>()),
      loadingDictionary(loadingDictionary ? std::move(loadingDictionary) : std::make_shared<LoadHandles>()),
      label(std::move(label)),
      loadedCallback(std::move(loadedCallback)) {}

void LoadAssetsByLabelOperation::Execute() {
  run.Stop();
  result = {};
  run = OrteliaGames::Toolery::FrameTasks::Start(Run());
}

Task LoadAssetsByLabelOperation::Run() {
  try {
    result.Resolve(co_await DoTask());
  } catch (...) {
    result.Reject(std::current_exception());
  }
}

TaskOf<std::vector<LoadHandle>> LoadAssetsByLabelOperation::DoTask() {
  AssetCatalog& catalog = The<AssetCatalog>();
  const Future<std::vector<AssetLocation>> located = catalog.Locate(label);
  const std::vector<AssetLocation> locations = co_await located;

  // By internal id. The loaded ones are entered as loads end, which may be after this run has been given up.
  LoadHandles loadingById;
  const auto loadedById = std::make_shared<LoadHandles>();
  std::vector<LoadHandle> handles;
  for (const AssetLocation& location : locations) {
    const LoadHandle handle = catalog.Load(PrimaryKeyOf(location));
    handles.push_back(handle);
    loadingById.try_emplace(InternalIdOf(location), handle);
    handle.Then(
        [loadedById, id = InternalIdOf(location)](const LoadHandle& done) { loadedById->try_emplace(id, done); });
  }

  // Only GUIDs are entered: addresses and labels name assets for people, and a label may stand for many.
  std::vector<std::pair<std::string, std::string>> guidKeys;  // With the internal id that each leads to.
  for (const std::string& key : catalog.Keys()) {
    std::string id;
    if (IsGuid(key) && TryGetKeyLocationID(catalog, key, id)) guidKeys.emplace_back(key, id);
  }
  for (const auto& [key, id] : guidKeys) {
    const auto loading = loadingById.find(id);
    if (loading != loadingById.end()) loadingDictionary->try_emplace(key, loading->second);
  }

  for (const LoadHandle& handle : handles) co_await handle;

  for (const auto& [key, id] : guidKeys) {
    const auto loaded = loadedById->find(id);
    if (loaded == loadedById->end()) continue;
    loadingDictionary->erase(key);
    if (loadedDictionary->try_emplace(key, loaded->second).second && loadedCallback)
      loadedCallback(key, loaded->second);
  }
  co_return handles;
}

bool LoadAssetsByLabelOperation::TryGetKeyLocationID(const AssetCatalog& locator, const std::string& key,
                                                     std::string& internalID) {
  const std::vector<AssetLocation> found = locator.Locations(key);
  internalID = found.size() == 1 ? InternalIdOf(found.front()) : std::string();
  return found.size() == 1;
}

}  // namespace quorbit::Zandor::AssetManagement
