/*
 * Runs the promo module and answers the views. Start follows once Orbisk is ready, lets the cache
 * rewrite the catalogue and fetch the images, and then reports the result; videos are left until
 * one is requested. The getters choose a promo from the catalogue and look up its media in the
 * cache's index by link. Where something is missing they log it and fall back to a random promo or
 * the local picture, or return an empty result.
 */
#include "sdk/engagement/promotion/vantrel.h"

#include "engine/core/asset_folder.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/text_utilities.h"
#include "engine/net/http.h"
#include "engine/render/bitmap_codec.h"
#include "platform/browser.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/managers/timeout_manager.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit::OrteliaGames::VantrelModule {
namespace {

using OrbiskModule::Orbisk;

ILog& Log() { return Vantrel::Instance().Logger(); }

// Returns nullopt_t, which converts to any optional, so a getter can log and leave in one
// statement.
std::nullopt_t Refuse(const std::string& reason) {
  Log().Error(reason);
  return std::nullopt;
}

// The result can still be empty, as GetRandomPromo refuses an empty catalogue.
std::optional<CrossPromo> RandomInstead(const std::string& reason) {
  Log().Warn(reason + " Selecting random.");
  return Vantrel::GetRandomPromo();
}

PromoImage LocalInstead(const CrossPromo& promo, const std::string& reason) {
  Log().Warn(reason + " Local image will be used instead.");
  return Vantrel::LoadLocalImage(promo);
}

bool CheckCatalogue() {
  const CrossPromoData* catalogue = Vantrel::CrossPromoData();
  if (catalogue && !catalogue->Promos.empty()) return true;
  Log().Error(catalogue ? "PromoData is empty!" : "PromoData is null!");
  return false;
}

bool CheckVideoUrl(const CrossPromo& promo) {
  if (!IsBlank(promo.videoUrl)) return true;
  Log().Error("No video promotion available for " + promo.title);
  return false;
}

// The count must be above zero; callers rule out empty lists and catalogues beforehand.
int RandomIndex(std::size_t count) { return The<Random>().Range(0, static_cast<int>(count)); }

bool IsWebLink(std::string_view link) {
  const std::string lower = ToLower(link);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

void VantrelConfig::Describe(Type<VantrelConfig>& type) {
  using Remote = OrbiskModule::RemoteSettingAttribute;
  type.Base<ModuleConfig>()
      .Field("Enabled", &VantrelConfig::Enabled, Remote{"crossPromoEnabled"})
      .Field("UseLocalVideoWhileDownloading", &VantrelConfig::UseLocalVideoWhileDownloading,
             Remote{"crossPromoUseLocalVideoWhileDownloading"})
      .Field("CrossPromoData", &VantrelConfig::CrossPromoData,
             Remote{.Name = "crossPromoData", .ParserType = OrbiskModule::Parser::JSON});
}

void VantrelDebugger::InitializeOptionalParameters() {
  AddOptionalButton("Log JSON", [] { Module().Logger().Debug(ToJson(ModuleConfig()->CrossPromoData)); });
}

void Vantrel::Inject() {
  Orbisk::RegisterConfig(Config());
  Module::Inject();
}

void Vantrel::OnInitialize(ResultCallback setResult) {
  if (!Orbisk::Instance().Ready())
    Logger().Warn("Orbisk is required for Vantrel. Will continue after Orbisk initialization");
  // The result handed over is not looked at, so Vantrel goes on with whatever its config holds by
  // then.
  Orbisk::Instance().WhenReady([this, setResult](InitializationResult) { FrameTasks::Start(Start(setResult)); });
}

Task Vantrel::Start(ResultCallback setResult) {
  const auto onTimeout = [this] { Fail(FailureReason::Timeout); };
  const auto listening =
      TimeoutManager::Instance()->StartListeningForTimeout(TimeoutManager::InitializationContext, onTimeout);
  InitializationResult result = InitializationResult::Initialized;
  try {
    cache.Open(Config()->CrossPromoData);
    // A failed download is logged in the cache and does not throw, so an initialized module may
    // still lack some images; LoadImage covers that. The catalogue is copied here, after Open has
    // put the packaged paths into it.
    co_await cache.DownloadImages(Config()->CrossPromoData);
  } catch (const std::exception&) {
    Logger().Fatal("Exception occurred while initializing Vantrel", std::current_exception());
    SetFailureReason(FailureReason::Unknown);
    result = InitializationResult::FailedToInitialize;
  }
  // Reached on success and failure alike, before the result goes out.
  TimeoutManager::Instance()->StopListeningForTimeout(TimeoutManager::InitializationContext, listening);
  setResult(result);
}

bool Vantrel::CanShowCrossPromo() { return Instance().Ready() && !CrossPromoData()->Promos.empty(); }

const CrossPromoData* Vantrel::CrossPromoData() { return Config() ? &Config()->CrossPromoData : nullptr; }

std::optional<CrossPromo> Vantrel::GetRandomPromo() {
  if (!CheckCatalogue()) return std::nullopt;
  const auto& promos = CrossPromoData()->Promos;
  // CheckCatalogue has ruled out an empty map, which has no element to step to.
  return std::next(promos.begin(), RandomIndex(promos.size()))->second;
}

std::optional<CrossPromo> Vantrel::GetPinnedPromo() {
  if (!CheckCatalogue()) return std::nullopt;
  const std::string& id = CrossPromoData()->PinnedPromoId;
  if (IsBlank(id)) return RandomInstead("PinnedPromoId is invalid!");
  if (const CrossPromo* promo = CrossPromoData()->Promos.Find(id)) return *promo;
  return RandomInstead("No promotion data found for pinned promo id " + id + ".");
}

std::optional<CrossPromo> Vantrel::GetMappedPromo(const std::string& map) {
  // Unlike the other promo getters this checks for null alone; in an empty catalogue nothing
  // matches, and RandomInstead then yields an empty result.
  if (!CrossPromoData()) return Refuse("PromoData is null!");
  if (IsBlank(map)) return RandomInstead("Invalid map.");
  if (const CrossPromo* promo = CrossPromoData()->Promos.Find(map)) return *promo;
  return RandomInstead("No promotion data found for " + map + ".");
}

PromoImage Vantrel::LoadRandomImage(const CrossPromo& promo, Resolution resolution) {
  const auto& links = promo.Images(resolution);
  if (links.empty()) return LocalInstead(promo, Format("imageUrls is empty for {0}.", resolution));
  return LoadImage(promo, resolution, RandomIndex(links.size()));
}

PromoImage Vantrel::LoadImage(const CrossPromo& promo, Resolution resolution, int index) {
  const auto& links = promo.Images(resolution);
  if (links.empty()) return LocalInstead(promo, "imageUrls is empty!");
  // With three links, indexes 0 to 2 are used as they are, and 3 or -1 is replaced by a random
  // one.
  if (index < 0 || index >= std::ssize(links)) {
    Log().Warn(Format("imageUrls has less elements than {0}. Random index will be used instead.", index));
    index = RandomIndex(links.size());
  }
  if (links[index].empty()) return LocalInstead(promo, Format("imageUrl is invalid for index {0}.", index));
  const std::string* path = Instance().cache.Index().images.Find(links[index]);
  if (!path || IsBlank(*path)) return LocalInstead(promo, "imagePath is invalid.");
  try {
    // The index may outlive the file, and the bytes may not decode; both cases end at the local
    // picture.
    const auto bytes = ReadFileIfExists(*path);
    if (!bytes) return LocalInstead(promo, Format("File on \"{0}\" doesn't exist.", *path));
    return {std::make_shared<Texture>(DecodeBitmap(*bytes))};
  } catch (const Error&) {
    return LocalInstead(promo, "File is invalid.");
  }
}

PromoImage Vantrel::LoadLocalImage(const CrossPromo& promo) {
  const PictureRef& picture = promo.localImagePath;
  if (IsBlank(picture.name)) {
    Log().Error("localImagePath is invalid");
    return {};
  }
  try {
    // Called for its check alone, before the picture is used; an Error from it gives the same
    // empty result as a blank name.
    PathInside(The<AssetFolder>().Path(Pictures::kFolder), picture.name);
    return {The<Pictures>().Rasterize(picture, The<Pictures>().SizeOf(picture)), true};
  } catch (const Error& error) {
    Log().Error(Format("localImagePath is invalid: {0}", error.what()));
    return {};
  }
}

bool Vantrel::IsVideoAvailable(const CrossPromo& promo) {
  // Asks the index and not the disk; GetVideoPath also tests that the file exists.
  return !IsBlank(promo.videoUrl) && Instance().cache.Index().videos.Find(promo.videoUrl);
}

std::optional<std::filesystem::path> Vantrel::GetVideoPath(const CrossPromo& promo) {
  if (!CheckVideoUrl(promo)) return std::nullopt;
  const std::string* path = Instance().cache.Index().videos.Find(promo.videoUrl);
  if (!path) return Refuse("Video path for " + promo.title + " is invalid.");
  if (IsBlank(*path)) return Refuse("Video path for " + promo.title + " is invalid");
  if (!std::filesystem::exists(*path)) return Refuse("Video file for " + promo.title + " doesn't exist");
  return *path;
}

std::optional<std::filesystem::path> Vantrel::GetLocalVideoPath(const CrossPromo& promo) {
  if (IsBlank(promo.localVideoPath)) return Refuse("No local video promotion available for " + promo.title);
  try {
    // An Error from here becomes an empty result, since LoadVideo has no handler of its own.
    return The<AssetFolder>().Path(promo.localVideoPath);
  } catch (const Error& error) {
    return Refuse(error.what());
  }
}

std::optional<Future<>> Vantrel::DownloadVideo(const CrossPromo& promo) {
  // An empty result has several causes: no link, a video that is indexed already, or a refused
  // extension.
  if (!CheckVideoUrl(promo)) return std::nullopt;
  return Instance().cache.DownloadVideo(promo.videoUrl, promo.remoteVideoExtension);
}

void Vantrel::SendImpression(const CrossPromo& promo) {
  const std::string& link = promo.impressionUrl;
  Log().Debug("Sending impression: " + link + ".");
  if (!IsWebLink(link)) return;
  // The link is copied into the callback, because the promo may be gone when the response comes.
  The<Http>().Get(link).Then([link](const Future<HttpResponse>&) { Log().Debug("Sent impression: " + link); });
}

void Vantrel::Click(const CrossPromo& promo) {
  Log().Debug("Clicked cross promo link: " + promo.clickUrl + ".");
  // The link may come from a server, so other schemes are stopped before the browser.
  // SendImpression drops such links without an error.
  if (!IsWebLink(promo.clickUrl)) return Log().Error("clickUrl is not an HTTP or HTTPS link");
  The<IBrowser>().OpenUrl(promo.clickUrl);
}

}  // namespace quorbit::OrteliaGames::VantrelModule
