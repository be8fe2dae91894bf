#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/reflection.h"

// The water-sort puzzle without a scene: its level records, the customer's order, the pour arithmetic, the two win
// tests and the tube layout. The tubes of the world and the proofs of the packaged puzzles both play by these.
namespace quorbit {

// One colour segment: a colour id and an amount in units.
struct LiquidData {
  static void Describe(Type<LiquidData>& type);
  bool operator==(const LiquidData&) const = default;

  LiquidData() = default;
  LiquidData(int colorId, float amount) : groupId(colorId), value(amount) {}

  int groupId = 0;
  float value = 0;
};

// One tube of a level: its colour ids from the bottom up. None is an empty tube.
struct LevelColumn {
  static void Describe(Type<LevelColumn>& type);

  std::vector<int> values;
};

// A level as its JSON text holds it: {"map": [{"values": [3, 3, 1]}, {}, ...]}, one entry per tube in layout order.
struct WaterColorSortLevel {
  static void Describe(Type<WaterColorSortLevel>& type);

  // Throws for a text that is no such level.
  static WaterColorSortLevel Parse(std::string_view json);
  // One segment per run of equal neighbours: 3, 3, 1, 2 gives (3, 2), (1, 1), (2, 1).
  static std::vector<LiquidData> GetLiquidDatas(const LevelColumn& column);
  std::vector<std::vector<LiquidData>> LiquidDataMap() const;

  std::vector<LevelColumn> map;
};

using TubeContents = std::vector<LiquidData>;

namespace water_sort {

// The units a tube holds unless its level says otherwise.
inline constexpr int kCapacity = 4;
// A segment poured down to this much is gone.
inline constexpr float kEmptyEnough = 0.05f;

// A customer's order, "1,1,2,3", as segments: (1, 2), (2, 1), (3, 1). Empty entries are dropped and an entry that is
// not a number counts as colour 0.
std::vector<LiquidData> ParseRecipe(std::string_view recipe);
// The colour id of every unit of an order, bottom first; the same rules as above.
std::vector<int> RecipeUnits(std::string_view recipe);

// The sorting levels' order, "0,1,...,9": ten whole numbers, or nothing when the text is not that.
std::optional<std::vector<int>> ParseLevelOrder(std::string_view text);
inline constexpr int kLevelOrderLength = 10;

// Halves to even, as a pour's settled amounts are rounded.
float RoundUnits(float value);
float Total(const TubeContents& tube);
bool IsFull(const TubeContents& tube, int capacity);
bool IsFullAndSuccess(const TubeContents& tube, int capacity);
// What a pour moves: the source's top segment, as far as the target has room.
float TransferAmount(float sourceTop, int targetCapacity, float targetTotal);

// Whether a lifted `source` pours into `target` when the target is tapped, rather than the target being lifted in
// its place. Customer rules let a colour go onto another.
bool AcceptsPour(const TubeContents& source, const TubeContents& target, int capacity, bool customerRules);
// The settled result of a pour that the rules accept.
void Pour(TubeContents& source, TubeContents& target, int capacity, bool customerRules);

// Sorting rules: no tube holds two colours and no colour is spread over two tubes. Tubes need not be full.
bool IsSorted(const std::vector<TubeContents>& tubes);
// Customer rules: whether the tube holds exactly the order.
bool IsServed(const TubeContents& tube, const std::vector<LiquidData>& order);
// The first tube that holds the order, or -1.
int ServedTube(const std::vector<TubeContents>& tubes, const std::vector<LiquidData>& order);

// Where the tubes stand, in the game's plane (x right, y up, one unit about a quarter of a tube's height): one row of
// up to four (six for a customer) centred at y -1, or two rows, the top one taking the odd tube; customer rows sit five
// lower, below the customer.
std::vector<Vec2> PositionsForHolders(int count, bool customerMode);
float HolderSpacing(bool customerMode);

}  // namespace water_sort
}  // namespace quorbit
