/*
 * Exercises the delayed release of catalog instances and the loading of all assets under one
 * label, against a small index with shared and repeated GUIDs. The fixture writes the templates
 * and the index before a test asks for the catalog. The release tests run time forward and watch
 * use counts and callbacks. In the label tests, keys wait in a loading dictionary and move to the
 * loaded one when the whole operation succeeds.
 */
#include "engine/scene/asset_catalog.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/catalog/load_assets_by_label_operation.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using Zandor::AssetManagement::LoadAssetsByLabelOperation;
using Zandor::AssetManagement::LoadHandle;
using Zandor::AssetManagement::LoadHandles;

// box-a is reached through two GUIDs of its own, and box-b through one that box-c shares.
constexpr std::string_view kCatalog = R"(
- {address: box-a, guid: 0000000000000000000000000000000a, labels: [bundle]}
- {address: box-a, guid: 00000000-0000-0000-0000-00000000000b, labels: [bundle]}
- {address: box-b, guid: 0000000000000000000000000000000c, labels: [bundle]}
- {address: box-c, guid: 0000000000000000000000000000000c}
- {address: box-d, guid: 0000000000000000000000000000000d, labels: [bundle]}
- {address: box-e, guid: 0000000000000000000000000000000e}
)";
// This key and the next both lead to box-a. They differ in form as well, one plain and one dashed,
// and are used as text exactly as written.
constexpr std::string_view kA1 = "0000000000000000000000000000000a";
constexpr std::string_view kA2 = "00000000-0000-0000-0000-00000000000b";
constexpr std::string_view kD = "0000000000000000000000000000000d";

class StartupCatalogTest : public RuntimeTest {
 protected:
  StartupCatalogTest() {
    for (const char* box : {"box-a", "box-b", "box-c", "box-d", "box-e"})
      SetContent(Format("templates/{0}", box), "{}");
    SetContent(std::string(AssetCatalog::kIndex), kCatalog);
  }

  Handle<SceneObject> Instance(const std::string& address) {
    const auto instance = The<AssetCatalog>().Instantiate(address);
    // One step lets the instantiation finish, so that the handle has a result to give.
    Step();
    return instance.Get();
  }

  // The GUID of the location whose load a handle is.
  static std::string GuidOf(const LoadHandles& handles, std::string_view key) {
    // A missing key yields "none", so a failed comparison shows readable text.
    const auto found = handles.find(key);
    return found == handles.end() ? "none" : found->second.Get().guid;
  }
};

// The callback belongs to the hiding, not to the release. For the kept instance the hiding falls
// at 0.5 seconds and the release one second later, so at 0.6 it is inactive but still counted, and
// at 1.6 it is gone. An object destroyed before its delay is over gets no callback.
TEST_F(StartupCatalogTest, AnInstanceIsHiddenThenGivenBackUnlessItIsGoneFirst) {
  AssetCatalog& catalog = The<AssetCatalog>();
  std::vector<std::string> calls;
  const Handle<SceneObject> kept = Instance("box-a");
  AssetCatalogExtensions::DisableAndReleaseWithDelay(kept, 0.5f, 1, [&] { calls.push_back("kept"); });
  const Handle<SceneObject> gone = Instance("box-b");
  AssetCatalogExtensions::DisableAndReleaseWithDelay(gone, 0.5f, 1, [&] { calls.push_back("gone"); });
  gone->Destroy();
  const Handle<SceneObject> goneLater = Instance("box-c");
  AssetCatalogExtensions::ReleaseWithDelay(goneLater, 1);

  RunFor(0.6);
  EXPECT_THAT(calls, ElementsAre("kept"));
  EXPECT_FALSE(kept->IsActive());
  EXPECT_EQ(catalog.UseCount("box-a"), 1);
  // This happens after the release was scheduled but before its second is up, so the release has
  // to cope with an object that has vanished.
  goneLater->Destroy();
  RunFor(1);
  EXPECT_FALSE(kept);
  EXPECT_EQ(catalog.UseCount("box-a"), 0);

  // Nothing is started for an object that is gone already.
  AssetCatalogExtensions::DisableAndReleaseWithDelay(gone, 0, 0, [&] { calls.push_back("late"); });
  AssetCatalogExtensions::ReleaseWithDelay(gone, 0);
  RunFor(0.1);
  EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(StartupCatalogTest, ALabelLoadEntersEachGuidOnceUnderTheFirstLoadOfItsTemplate) {
  const auto loaded = std::make_shared<LoadHandles>();
  const auto loading = std::make_shared<LoadHandles>();
  const Promise<AssetLocation> earlier;
  earlier.Resolve({.address = "earlier"});
  // This entry is already resolved and carries an address found nowhere in the index, which proves
  // later that the operation did not replace it.
  loaded->try_emplace(std::string(kD), earlier.GetFuture());
  std::vector<std::string> told;
  LoadAssetsByLabelOperation operation(loaded, loading, "bundle",
                                       [&](const std::string& key, const LoadHandle& handle) {
                                         told.push_back(Format("{0}={1}", key, handle.Get().guid));
                                       });
  operation.Execute();

  ASSERT_TRUE(RunUntil([&] { return !loading->empty(); }));
  // Four locations carry the label, but only three keys enter. The GUID of box-b is left out
  // because box-c shares it, so it does not lead to a single location.
  EXPECT_EQ(loading->size(), 3u);
  for (const std::string_view key : {kA1, kA2}) EXPECT_FALSE(loading->at(std::string(key)).IsDone());
  ASSERT_TRUE(RunUntil([&] { return operation.Result().IsDone(); }));

  std::vector<std::string> results;
  for (const LoadHandle& handle : operation.Result().Get()) results.push_back(handle.Get().address);
  // The result has one handle for each labelled location, so box-a appears twice and box-b is
  // included although it has no key in the dictionaries.
  EXPECT_THAT(results, ElementsAre("box-a", "box-a", "box-b", "box-d"));
  EXPECT_THAT(*loading, IsEmpty());
  EXPECT_EQ(loaded->size(), 3u);
  EXPECT_EQ(GuidOf(*loaded, kA1), kA1);
  // Both GUIDs of box-a share the load that was started first, so the second key's handle reports
  // the first key's GUID.
  EXPECT_EQ(GuidOf(*loaded, kA2), kA1);
  EXPECT_EQ(loaded->at(std::string(kD)).Get().address, "earlier");
  // The dashed key comes first because '-' sorts before '0' at the ninth character. The key that
  // was loaded earlier is not reported.
  EXPECT_THAT(told, ElementsAre(Format("{0}={1}", kA2, kA1), Format("{0}={1}", kA1, kA1)));
}

TEST_F(StartupCatalogTest, AFailedLoadFailsTheLabelLoadAndLeavesTheKeysThatWereLoading) {
  The<AssetCatalog>().SetFailing("box-b", true);
  // With null dictionaries the operation supplies its own, which the checks below reach through
  // its accessors.
  LoadAssetsByLabelOperation operation(nullptr, nullptr, "bundle");
  operation.Execute();
  ASSERT_TRUE(RunUntil([&] { return operation.Result().IsDone(); }));
  EXPECT_THAT(operation.Result().ErrorText(), HasSubstr("could not be loaded"));
  // One failure holds back every key: all three stay in the loading dictionary, though none of
  // them belongs to box-b.
  EXPECT_EQ(operation.LoadingDictionary()->size(), 3u);
  EXPECT_THAT(*operation.LoadedDictionary(), IsEmpty());
}

TEST_F(StartupCatalogTest, AKeyLeadsToALocationOnlyWhenItLeadsToOne) {
  std::string id = "stale";
  EXPECT_TRUE(LoadAssetsByLabelOperation::TryGetKeyLocationID(The<AssetCatalog>(), std::string(kA2), id));
  EXPECT_EQ(id, "box-a");
  // These lead to two addresses, to several locations under a label, and to nothing. Each case
  // also has to clear the id, which still holds "box-a" from the successful call above.
  for (const std::string key : {"0000000000000000000000000000000c", "bundle", "nowhere"}) {
    EXPECT_FALSE(LoadAssetsByLabelOperation::TryGetKeyLocationID(The<AssetCatalog>(), key, id)) << key;
    EXPECT_EQ(id, "") << key;
  }
}

}  // namespace
}  // namespace quorbit
