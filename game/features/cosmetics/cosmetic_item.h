#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pictures.h"
#include "sdk/services/inventory/item.h"

namespace quorbit {

// The three places on Tovan where he wears something. The value is also the layer's place in a style list.
enum class CosmeticLayer { Hair = 0, Eyes = 1, Mouth = 2 };

inline constexpr int kCosmeticLayerCount = 3;

// Something Tovan can wear, owned through the inventory under its id. Its kind (Hair, Eyes or Mouth) is its layer.
class CosmeticItem : public OrteliaGames::DuskelModule::Item {
 public:
  static void Describe(Type<CosmeticItem>& type);

  CosmeticLayer Layer() const;
  // "Hair", "Eyes" or "Mouth".
  std::string_view KindName() const;
  // Whether wearing it also takes `layer` off. Its own layer never counts.
  bool Covers(CosmeticLayer layer) const;

  // The other layers that it also covers.
  std::vector<CosmeticLayer> Layers;
  // The place among its siblings that the wearer's outfit takes while this item is on.
  int order = 0;
  int itemPrice = 0;
  PictureRef itemImage;
  // On its button and in gift popups; the worn picture when not given.
  PictureRef buttonImage;
  // Its number in the records of rewarded watches; distinct for every rewarded item.
  int itemNumb = 0;
  bool isRewardedItem = false;
  int requiredRWNumb = 0;
};

class Hair : public CosmeticItem {
 public:
  static void Describe(Type<Hair>& type) { type.Base<CosmeticItem>(); }
};

class Eyes : public CosmeticItem {
 public:
  static void Describe(Type<Eyes>& type) { type.Base<CosmeticItem>(); }
};

class Mouth : public CosmeticItem {
 public:
  static void Describe(Type<Mouth>& type) { type.Base<CosmeticItem>(); }
};

// The items of one layer, in the order of their buttons. A saved style names items by their place here.
class CosmeticItemList : public Asset {
 public:
  static void Describe(Type<CosmeticItemList>& type);
  void CheckContent() const override;

  // Null for a place outside the list.
  const CosmeticItem* At(int index) const;

  CosmeticLayer layer = CosmeticLayer::Hair;
  std::vector<Handle<CosmeticItem>> cosmeticItems;
};

// What an item asks of the player. An item for videos has no price; below the key threshold the price is in brain
// points, and from it on every 50 of the price is one key, rounded down.
struct CosmeticPrice {
  enum class Currency { RewardedVideos, BrainPoints, Keys };

  static CosmeticPrice Of(const CosmeticItem& item);
  // The inventory id that pays, empty for videos.
  std::string_view CurrencyId() const;

  Currency currency = Currency::BrainPoints;
  int amount = 0;  // Brain points, keys, or the watches that unlock it.

  static constexpr int kKeyThreshold = 150;
  static constexpr int kPricePerKey = 50;
};

}  // namespace quorbit
