/*
 * Fills a promo card with a game and a picture, and passes a tap on to Vantrel. An enabled card,
 * or a call to Load, subscribes to Vantrel's state; OnStateChanged hides the content until promos
 * can be shown and then runs InternalLoad. Other code may call InternalLoad directly, which skips
 * that readiness check. The chosen promo stays in crossPromo, which OnTap reads, while loaded
 * keeps OnEnable and Load from starting a second load.
 */
#include "game/features/promo/cross_promo_card_with_sprite.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_utilities.h"
#include "engine/scene/scene_object.h"
#include "game/features/promo/cross_promo_draw.h"
#include "game/flow/game_manager.h"
#include "sdk/engagement/promotion/vantrel.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::InitializationResult;
using OrteliaGames::VantrelModule::Vantrel;

constexpr std::string_view kFirstGameKey = "noggora1";
constexpr std::string_view kSecondGameKey = "noggora2";

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool PopupOpen() { return GameManager::IsCreated() && GameManager::Instance()->IsPopupActive(); }

}  // namespace

void CrossPromoCardWithSprite::Describe(Type<CrossPromoCardWithSprite>& type) {
  using C = CrossPromoCardWithSprite;
  type.Field("content", &C::content)
      .Field("rawImage", &C::rawImage)
      .Field("button", &C::button)
      .Field("resolution", &C::resolution)
      .Field("loadOnEnable", &C::loadOnEnable)
      .Field("showPinnedPromo", &C::showPinnedPromo)
      .Field("promoMap", &C::promoMap)
      .Field("rawImageActive", &C::rawImageActive)
      .Handler("Load", &C::Load)
      .Handler("InternalLoad", &C::InternalLoad)
      .Handler("ImageTextureControl", &C::ImageTextureControl)
      .Handler("Click", &C::OnTap);
}

void CrossPromoCardWithSprite::OnEnable() {
  if (button) button->onTap.Subscribe(this, &CrossPromoCardWithSprite::OnTap);
  // InternalLoad can be called from outside before the card is enabled, and what it loaded is
  // kept. OnDisable clears the flag, so a card that loads on enable chooses afresh each time it
  // comes back.
  if (loaded) return;
  if (!loadOnEnable) {
    SetActive(content, false);
    return;
  }
  Listen();
}

void CrossPromoCardWithSprite::OnDisable() {
  loaded = false;
  if (button) button->onTap.UnsubscribeAll(this);
  Vantrel::Instance().State().UnsubscribeAll(this);
}

void CrossPromoCardWithSprite::Load() {
  if (loadOnEnable || loaded) return;
  Listen();
}

// A new subscriber hears the state at once.
void CrossPromoCardWithSprite::Listen() {
  // Load may be called several times before anything has loaded; dropping the old subscription
  // first keeps one state change from loading the card twice.
  Vantrel::Instance().State().UnsubscribeAll(this);
  Vantrel::Instance().State().Subscribe(this, &CrossPromoCardWithSprite::OnStateChanged);
}

// The subscription outlives a successful load, so a later state can hide the card again or make it
// choose anew.
void CrossPromoCardWithSprite::OnStateChanged(bool, const InitializationResult& state) {
  if (state != InitializationResult::Initialized || !Vantrel::CanShowCrossPromo()) {
    SetActive(content, false);
    return;
  }
  InternalLoad();
}

void CrossPromoCardWithSprite::InternalLoad() {
  SetActive(content, true);
  // An empty choice also replaces the previous promo, so a tap on the empty card does nothing.
  crossPromo = ChoosePromo();
  if (!crossPromo) {
    // The card stays up, empty, so that the panel keeps its shape.
    LogInfo("Crosspromo is null ");
    return;
  }
  loaded = true;
  if (rawImageActive && rawImage) {
    // An earlier load without a texture may have switched this object off in ImageTextureControl,
    // which does not switch it back on.
    rawImage->Owner().SetActive(true);
    rawImage->texture = Vantrel::LoadRandomImage(*crossPromo, resolution).texture;
  }
  ImageTextureControl();
}

// A pinned promo wins over promoMap, so setting a map has no effect while showPinnedPromo is on.
std::optional<CrossPromoCardWithSprite::CrossPromo> CrossPromoCardWithSprite::ChoosePromo() const {
  if (showPinnedPromo) return Vantrel::GetPinnedPromo();
  if (IsBlank(promoMap)) return RandomPromo();
  return Vantrel::GetMappedPromo(promoMap);
}

// The games that have buttons of their own are not drawn. A draw that hits one is made again among the others, so
// a catalogue of nothing else gives no promo rather than drawing forever.
std::optional<CrossPromoCardWithSprite::CrossPromo> CrossPromoCardWithSprite::RandomPromo() const {
  std::optional<CrossPromo> promo = Vantrel::GetRandomPromo();
  if (!promo) return promo;
  LogInfo("Loaded Cross Promo: " + promo->title);
  if (!promo::IsExcludedFromRandomDraw(promo->title)) return promo;
  LogInfo("Loaded Cross Promo: " + promo->title + ", reloading");
  const OrteliaGames::VantrelModule::CrossPromoData* catalogue = Vantrel::CrossPromoData();
  // The second draw filters the catalogue first, so its result needs no further check; without a
  // catalogue there is no promo.
  promo = catalogue ? promo::DrawEligiblePromo(*catalogue, The<Random>()) : std::nullopt;
  if (promo) LogInfo("Loaded Cross Promo: " + promo->title);
  return promo;
}

void CrossPromoCardWithSprite::ComplimentChangePromo(const std::string& promo, Resolution resolutionImages) {
  resolution = resolutionImages;
  // A key that matches neither game leaves promoMap as it was, and the load below then uses the
  // earlier target.
  if (promo == kFirstGameKey) promoMap = promo::kMapTargets[0];
  if (promo == kSecondGameKey) promoMap = promo::kMapTargets[1];
  InternalLoad();
}

void CrossPromoCardWithSprite::ImageTextureControl() {
  if (rawImage && !rawImage->texture) rawImage->Owner().SetActive(false);
}

void CrossPromoCardWithSprite::OnTap() {
  // Taps are ignored while a game popup is active, so the card does not react underneath it.
  if (crossPromo && !PopupOpen()) Vantrel::Click(*crossPromo);
}

}  // namespace quorbit
