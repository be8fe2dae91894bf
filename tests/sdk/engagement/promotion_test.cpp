/*
 * Drives the cross-promotion module against a loopback server: downloading and caching pictures
 * and videos, showing cards, counting impressions and opening links. Each launch starts remote
 * config first, then puts the test's catalogue in place, and the test starts the promotion module
 * last, because that start reads the catalogue and tidies the cache. The server belongs to the
 * fixture and outlives relaunches, so its request counts run across launches and show what came
 * from the cache.
 */
#include "engine/core/asset_folder.h"
#include "engine/core/preferences.h"
#include "engine/render/bitmap_codec.h"
#include "sdk/engagement/promotion/cross_promo_card.h"
#include "sdk/engagement/promotion/vantrel.h"
#include "sdk/framework/managers/timeout_manager.h"
#include "sdk/services/remote/orbisk.h"
#include "tests/support/loopback.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::VantrelModule {
namespace {

class PromotionTest : public SdkTest {
 protected:
  // A launch up to the module's start, with this promo in place of the packaged ones.
  void Open(const std::optional<CrossPromo>& promo = {}, std::string_view device = {}) {
    Relaunch(device);
    SettleConsent();
    Start(OrbiskModule::Orbisk::Instance());
    // The single promo is also the pinned one, so a card that names no promo has just this one to
    // show.
    if (promo) Vantrel::Config()->CrossPromoData = {"one", {{"one", *promo}}};
    TimeoutManager::Instance()->CreateContext(TimeoutManager::InitializationContext, 5);
  }

  static bool IsShown() { return The<World>().FindByName("Picture") != nullptr; }
  static const Texture& Shown() { return *Named("Picture").Get<Image>().texture; }

  int Asked(const std::string& path) const {
    // The match is by prefix, so a longer path that begins the same is counted too.
    return std::ranges::count_if(server.Requests(), [&](const auto& line) { return line.starts_with("GET " + path); });
  }

  const std::string png = EncodePng(Texture(6, 4));
  LoopbackHttpServer server;
};

TEST_F(PromotionTest, SlowDownloadsTimeOutThenShowTheCardAndAreNotFetchedAgain) {
  // Both resolutions name the same address, and the later count of 1 shows that it is fetched once
  // for both. The response is held back until Release.
  const CrossPromo promo{.impressionUrl = server.Serve("/seen", {}),
                         .hrImages = {server.Serve("/a.png", {.body = png, .held = true})},
                         .lrImages = {server.Url("/a.png")}};
  Open(promo);
  Show("Card: {use: promo/card}");
  // Waiting 6 outlasts the context of 5 created in Open, so the timeout strikes while the picture
  // is still held.
  ASSERT_TRUE(Start(Vantrel::Instance(), 6));
  EXPECT_EQ(Vantrel::Instance().FailureReason(), FailureReason::Timeout);
  EXPECT_FALSE(IsShown());
  server.Release();
  ASSERT_TRUE(RunUntil(IsShown));
  EXPECT_TRUE(Vantrel::Instance().Ready());
  EXPECT_EQ(Shown().Width(), 6);
  RunFor(1);
  EXPECT_EQ(Asked("/seen"), 1);

  Open(promo);
  Start(Vantrel::Instance());
  // Index 5 lies beyond the list's single picture and must still give a texture. The promo names
  // no local image to stand in for it.
  EXPECT_TRUE(Vantrel::LoadImage(promo, Resolution::HighResolution, 5).texture);
  EXPECT_EQ(Asked("/a.png"), 1);

  // The cached file's path has to be read now, because the next launch has a catalogue without
  // this picture and its start deletes the file.
  const std::string file = *ModuleData::Load().images.Find(promo.hrImages[0]);
  Open(CrossPromo{});
  Start(Vantrel::Instance());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PromotionTest, BadImagesGiveTheFallbackAndFailedDownloadsAreTriedAgain) {
  const std::string file = (options.assetFolder / "promo/plum-pilot.png").string();
  // These fail in different ways: an address that is not served, a page that is no picture, a PNG
  // cut to 20 bytes, and an existing packaged picture given as a plain path and as a file address,
  // neither of which may count as a download.
  const CrossPromo promo{.localImagePath = {"promo/plum-pilot"},
                         .hrImages = {server.Url("/missing"), server.Serve("/page", {.body = "<html>"}),
                                      server.Serve("/cut", {.body = png.substr(0, 20)}), file, "file://" + file}};
  for (int launch = 1; launch <= 2; ++launch) {
    Open(promo);
    Start(Vantrel::Instance());
    EXPECT_TRUE(Vantrel::Instance().Ready());
    for (int i = 0; i < std::ssize(promo.hrImages); ++i)
      EXPECT_TRUE(Vantrel::LoadImage(promo, Resolution::HighResolution, i).isLocalImage) << i;
    // One request per launch means that a failure is not remembered as cached, nor repeated within
    // the same launch.
    EXPECT_EQ(Asked("/missing"), launch);
    EXPECT_EQ(Asked("/page"), launch);
  }
}

TEST_F(PromotionTest, ACatalogueCannotSteerFilesOrOpenOtherSchemes) {
  const CrossPromo promo{.clickUrl = "file:///etc/passwd",
                         .localImagePath = {"../promo/plum-pilot.png"},
                         .videoUrl = server.Serve("/clip", {.body = "x"}),
                         .remoteVideoExtension = "/../../x",
                         .localVideoPath = "../x.mp4"};
  Open(promo);
  Start(Vantrel::Instance());
  EXPECT_FALSE(Vantrel::DownloadVideo(promo));
  EXPECT_FALSE(Vantrel::GetLocalVideoPath(promo));
  EXPECT_FALSE(Vantrel::LoadLocalImage(promo).texture);
  Vantrel::Click(promo);
  RunFor(1);
  // Even the clip's ordinary address is not requested, because its extension would lead out of the
  // folder and is refused before any download.
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(Sent("browser", "open"), IsEmpty());
}

TEST_F(PromotionTest, AnUncachedVideoIsDownloadedWhenThePackagedOneMayNotBeUsed) {
  const std::string clip = "video/plum-pilot.mp4";
  // The argument is evaluated before Open relaunches, so the clip is read through the asset folder
  // of the runtime that is already up.
  Open(CrossPromo{.impressionUrl = server.Serve("/seen", {}),
                  .videoUrl = server.Serve("/clip", {.body = The<AssetFolder>().Read(clip)}),
                  .remoteVideoExtension = ".mp4",
                  .localVideoPath = clip});
  Vantrel::Config()->UseLocalVideoWhileDownloading = false;
  Start(Vantrel::Instance());
  Show("Card: {use: promo/video-card}");
  ASSERT_TRUE(RunUntil(IsShown));
  RunFor(2.5);
  // A copy is needed: Shown returns a reference to the live texture, and comparing that with
  // itself would tell nothing about whether the video still moves.
  const Texture secondPass = Shown();
  RunFor(0.5);
  EXPECT_FALSE(std::ranges::equal(secondPass.Pixels(), Shown().Pixels()));
  EXPECT_EQ(Asked("/clip"), 1);
  EXPECT_EQ(Asked("/seen"), 1);
}

TEST_F(PromotionTest, ThePackagedCatalogueShowsItsOwnFilesAndOpensItsLinks) {
  Open();
  Start(Vantrel::Instance());
  for (const auto& [key, promo] : Vantrel::CrossPromoData()->Promos) {
    const PromoImage image = Vantrel::LoadRandomImage(promo, Resolution::MediumResolution);
    EXPECT_TRUE(image.texture && !image.isLocalImage) << key;
  }
  // The cards stand apart at 520 and -520, so each tap lands on one of them. The links are
  // expected in the order of the taps, the clip's first.
  Show("Still: {use: promo/card, promoMap: bubble-burrow, at: [0, 520]}\nClip: {use: promo/video-card, at: [0, -520]}");
  RunFor(0.5);
  Play("tap Clip/Content/Go\ntap Still/Content");
  EXPECT_THAT(Sent("browser", "open"), ElementsAre(HasSubstr("plum-pilot"), HasSubstr("bubble-burrow")));
}

TEST_F(PromotionTest, ARemoteCatalogueReplacesThePackagedOne) {
  // The pinned id is not among the promos, so the lookup has to fall back to the one that exists.
  Open({}, R"(remote: {firebase: {crossPromoData: '{"PinnedPromoId": "gone", "Promos": {"a": {"title": "A"}}}'}})");
  Start(Vantrel::Instance());
  EXPECT_EQ(Vantrel::CrossPromoData()->Promos.size(), 1u);
  EXPECT_EQ(Vantrel::GetPinnedPromo()->title, "A");
}

TEST_F(PromotionTest, ATamperedIndexDeletesNothingButTheCachesOwnFiles) {
  const TemporaryFolder elsewhere;
  // Of the five paths below only this one has both the cache's kind of name and its place directly
  // in the data folder. The one under sub has the right name in the wrong folder.
  const std::filesystem::path own = dataFolder / "0123abcd-0000-0000-0000-00000000beef.png";
  const std::filesystem::path paths[] = {
      elsewhere / "keep.txt",
      dataFolder / "../keep.txt",
      dataFolder / "preferences.json",
      own,
      dataFolder / "sub/0123abcd-0000-0000-0000-00000000beef.png",
  };
  // With an empty promo no index entry is in use, so the start considers every one of them for
  // deletion.
  Open(CrossPromo{});
  std::vector<std::string> links, files;
  for (const auto& path : paths) {
    // The running number makes each key unique, so no entry replaces another and all five reach
    // the cleanup.
    links.push_back(Format("\"http://old/{0}\"", links.size()));
    files.push_back(Format("\"{0}\"", path.string()));
  }
  WriteFileAtomically(elsewhere / "keep.txt", "mine");
  WriteFileAtomically(own, "x");
  The<Preferences>().SetString("persistentData", Format(R"({{"images": {{"m_keys": [{0}], "m_values": [{1}]}}}})",
                                                        Join(links, ","), Join(files, ",")));
  // Cleared so that the four expected messages can only come from this start.
  log.clear();
  Start(Vantrel::Instance());
  EXPECT_TRUE(std::filesystem::exists(elsewhere / "keep.txt"));
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "preferences.json"));
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_THAT(log, Contains(HasSubstr("not one of its files: the entry is dropped")).Times(4));
}

TEST_F(PromotionTest, AnOlderIndexIsMigratedAndADamagedOneDropped) {
  const std::string file = (dataFolder / "0123abcd-0000-0000-0000-00000000beef").string();
  // The older form has the keys and values at the top level; they move under images, and videos
  // start empty.
  The<Preferences>().SetString("persistentData", R"({"m_keys": ["a"], "m_values": [")" + file + R"("]})");
  EXPECT_EQ(ToJson(ModuleData::Load()),
            R"({"images":{"m_keys":["a"],"m_values":[")" + file + R"("]},"videos":{"m_keys":[],"m_values":[]}})");
  // One key without a value cannot be paired, so the whole list is dropped.
  The<Preferences>().SetString("persistentData", R"({"images": {"m_keys": ["a"]}})");
  EXPECT_THAT(ModuleData::Load().images.Links(), IsEmpty());
}

}  // namespace
}  // namespace quorbit::OrteliaGames::VantrelModule
