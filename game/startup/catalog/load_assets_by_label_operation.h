#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/scene/asset_catalog.h"

namespace quorbit::Zandor::AssetManagement {

// A load of one catalog location.
using LoadHandle = Future<AssetLocation>;
using LoadHandles = std::map<std::string, LoadHandle, std::less<>>;

// Loads every asset that carries a catalog label, and records the loads under each GUID key of the catalog that
// leads to the same template, so that whoever keeps the two maps can tell which keys are loading and which are
// loaded. A template reached through several GUIDs is entered once under each, the first load of it winning.
// The operation must outlive its run: destroying it ends the run.
class LoadAssetsByLabelOperation {
 public:
  using LoadedCallback = std::function<void(const std::string& key, const LoadHandle& handle)>;

  // The maps are the caller's and are changed in place; a null one is replaced by an empty map of the operation's.
  LoadAssetsByLabelOperation(std::shared_ptr<LoadHandles> loadedDictionary,
                             std::shared_ptr<LoadHandles> loadingDictionary, std::string label,
                             LoadedCallback loadedCallback = {});
  LoadAssetsByLabelOperation(const LoadAssetsByLabelOperation&) = delete;
  LoadAssetsByLabelOperation& operator=(const LoadAssetsByLabelOperation&) = delete;
  ~LoadAssetsByLabelOperation() { run.Stop(); }

  // Starts a run, which ends with every load that it started. A load that fails fails the run; the maps keep what
  // was entered until then.
  void Execute();
  TaskOf<std::vector<LoadHandle>> DoTask();
  Future<std::vector<LoadHandle>> Result() const { return result.GetFuture(); }

  // The id of the one location that the key leads to; false, leaving the id empty, for none or several.
  static bool TryGetKeyLocationID(const AssetCatalog& locator, const std::string& key, std::string& internalID);

  const std::shared_ptr<LoadHandles>& LoadedDictionary() const { return loadedDictionary; }
  const std::shared_ptr<LoadHandles>& LoadingDictionary() const { return loadingDictionary; }

 private:
  Task Run();

  std::shared_ptr<LoadHandles> loadedDictionary;
  std::shared_ptr<LoadHandles> loadingDictionary;
  std::string label;
  LoadedCallback loadedCallback;
  Promise<std::vector<LoadHandle>> result;
  TaskHandle run;
};

// An error that a conversion of catalog data may raise.
class ConversionException : public Error {
 public:
  using Error::Error;
};

}  // namespace quorbit::Zandor::AssetManagement
