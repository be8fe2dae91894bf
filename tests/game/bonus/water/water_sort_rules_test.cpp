/*
 * Checks the water-sort rules as plain functions on tube contents, then lets a solver use them to
 * prove the packaged puzzles can be won. A tube is a list of layers from the bottom up, each with
 * a colour and an amount, and neighbouring units of one colour form one layer. The solver moves
 * with AcceptsPour and Pour and stops on IsSorted or ServedTube, so a change to one of these can
 * change its pour counts as well as the direct checks. The puzzles come out of the same world
 * template that the game loads.
 */
#include "game/bonus/water/water_sort_rules.h"

#include <deque>
#include <gtest/gtest.h>
#include <map>

#include "engine/core/node.h"
#include "engine/scene/documents.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using namespace water_sort;
using Tubes = std::vector<TubeContents>;

// The level records are read through the runtime's reflection.
class WaterSortRules : public RuntimeTest {};

// Takes single units from the bottom up, as a level file lists them, and joins equal neighbours:
// {3, 3, 1, 2} becomes 3 twice, then 1, then 2.
TubeContents Tube(std::initializer_list<int> bottomFirst) {
  return WaterColorSortLevel::GetLiquidDatas(LevelColumn{bottomFirst});
}

TEST_F(WaterSortRules, ColumnsAndOrdersBecomeSegments) {
  EXPECT_EQ(Tube({3, 3, 1, 2}), (TubeContents{{3, 2}, {1, 1}, {2, 1}}));
  EXPECT_EQ(Tube({2, 2, 2, 2}), (TubeContents{{2, 4}}));
  EXPECT_TRUE(Tube({}).empty());
  EXPECT_EQ(ParseRecipe("1,1,2,3"), (std::vector<LiquidData>{{1, 2}, {2, 1}, {3, 1}}));
  // The empty entry is dropped before units are joined, so the two 1s become neighbours and form
  // one layer of 2.
  EXPECT_EQ(ParseRecipe("1,,1,x"), (std::vector<LiquidData>{{1, 2}, {0, 1}})) << "empty entries go, words are 0";

  const WaterColorSortLevel level = WaterColorSortLevel::Parse(R"({"map":[{"values":[0,0,1]},{}]})");
  ASSERT_EQ(level.LiquidDataMap().size(), 2u);
  EXPECT_TRUE(level.LiquidDataMap()[1].empty()) << "an absent list is an empty tube";
}

TEST_F(WaterSortRules, AnOrderIsServedOnlyByExactlyThatDrink) {
  const auto order = ParseRecipe("1,1,2,3");
  EXPECT_TRUE(IsServed(Tube({1, 1, 2, 3}), order));
  EXPECT_FALSE(IsServed(Tube({1, 2, 3}), order));
  EXPECT_FALSE(IsServed(TubeContents{{1, 2}, {2, 1}, {3, 1}, {4, 1}}, order)) << "a layer more on top";
  // An empty tube equals an empty order layer for layer, yet it must not count as served, or a
  // level without an order would be won at once.
  EXPECT_FALSE(IsServed(Tube({}), {}));
  // Tubes 1 and 2 both hold the drink, counted from 0; the first one is named. A negative result
  // means that no tube holds it, which the solver below relies on.
  EXPECT_EQ(ServedTube({Tube({2}), Tube({1, 1, 2, 3}), Tube({1, 1, 2, 3})}, order), 1);
}

TEST_F(WaterSortRules, SortedMeansOneColourPerTubeAndOneTubePerColour) {
  EXPECT_TRUE(IsSorted({Tube({0, 0, 0, 0}), Tube({1, 1, 1, 1}), Tube({})}));
  EXPECT_FALSE(IsSorted({Tube({0, 0}), Tube({0, 0})})) << "red spread over two tubes";
  EXPECT_FALSE(IsSorted({Tube({0, 1})})) << "blue on red";
  EXPECT_TRUE(IsSorted({Tube({0, 0}), Tube({1})})) << "tubes need not be full";
}

TEST_F(WaterSortRules, APourMovesTheTopLayerAsFarAsTheTargetHasRoom) {
  struct Case {
    TubeContents source, target;
    bool customer;
    TubeContents sourceAfter, targetAfter;
  };
  // In the first row three units meet three free places, so all move and the source ends with no
  // layers at all, not with a layer of amount 0. In the third, two units of colour 1 meet a target
  // holding three, so one moves and one stays.
  const Case cases[] = {
      {Tube({2, 2, 2}), Tube({2}), false, {}, Tube({2, 2, 2, 2})},
      {Tube({2, 2, 2}), Tube({2, 2}), false, Tube({2}), Tube({2, 2, 2, 2})},
      {Tube({0, 1, 1}), Tube({3, 3, 1}), false, Tube({0, 1}), Tube({3, 3, 1, 1})},
      {Tube({1, 1}), Tube({}), false, {}, Tube({1, 1})},
      // Refused by the sorting rules, served by the customer's.
      {Tube({0, 1}), Tube({2}), false, Tube({0, 1}), Tube({2})},
      {Tube({0, 1}), Tube({2}), true, Tube({0}), Tube({2, 1})},
      {Tube({1}), Tube({2, 2, 2, 2}), true, Tube({1}), Tube({2, 2, 2, 2})},
  };
  for (const Case& each : cases) {
    // Pour changes both tubes in place, so it works on copies and the table stays as written.
    TubeContents source = each.source;
    TubeContents target = each.target;
    // Called without asking AcceptsPour first, so the refused rows show that Pour itself leaves
    // both tubes as they were, for a wrong colour and for a full target alike.
    Pour(source, target, kCapacity, each.customer);
    EXPECT_EQ(source, each.sourceAfter);
    EXPECT_EQ(target, each.targetAfter);
  }
  EXPECT_TRUE(IsFullAndSuccess(Tube({2, 2, 2, 2}), kCapacity));
  // Halves go to even: 3.5 counts as full, 2.5 does not.
  EXPECT_TRUE(IsFull({{0, 3.5f}}, 4));
  // 4.5 rounds to 4, so a tube slightly over its capacity counts as full too.
  EXPECT_TRUE(IsFull({{0, 4.5f}}, 4));
  EXPECT_FALSE(IsFull({{0, 2.5f}}, 4));
  EXPECT_FLOAT_EQ(TransferAmount(2, 4, 3), 1);
}

TEST_F(WaterSortRules, TubesStandInOneRowOrTwo) {
  const std::vector<Vec2> four = PositionsForHolders(4, false);
  ASSERT_EQ(four.size(), 4u);
  for (const Vec2 p : four) EXPECT_FLOAT_EQ(p.y, -1);
  // A centred row with tubes 2.5 apart starts at -1.5 × 2.5 = -3.75. Three in a row, as in the
  // six-tube case below, start at -2.5.
  EXPECT_FLOAT_EQ(four[0].x, -3.75f);

  const std::vector<Vec2> five = PositionsForHolders(5, false);
  EXPECT_EQ(std::ranges::count_if(five, [&](Vec2 p) { return p.y == five[0].y; }), 3) << "the odd tube goes on top";

  const std::vector<Vec2> six = PositionsForHolders(6, false);
  EXPECT_FLOAT_EQ(six[0].x, -2.5f);
  // Positions run row by row from the top, so entry 0 is in the upper row and entry 5 in the
  // lower. The rows lie 4.17 above and below -1, the height of a single row.
  EXPECT_NEAR(six[0].y, 3.17f, 0.01f);
  EXPECT_NEAR(six[5].y, -5.17f, 0.01f);

  const std::vector<Vec2> customer = PositionsForHolders(4, true);
  // A customer's row is tighter: 2 apart, four tubes start at -1.5 × 2 = -3.
  EXPECT_FLOAT_EQ(customer[0].x, -3);
  EXPECT_FLOAT_EQ(customer[0].y, -6) << "below the customer";
}

TEST_F(WaterSortRules, ALevelOrderIsTenWholeNumbersOrNothing) {
  EXPECT_EQ(ParseLevelOrder("9,8,7,6,5,4,3,2,1,0")->front(), 9);
  EXPECT_EQ(ParseLevelOrder("0,1,2"), std::nullopt);
  // Nine numbers and a closing comma: the empty tenth entry spoils the whole order, whereas a
  // recipe would just drop it.
  EXPECT_EQ(ParseLevelOrder("0,1,2,3,4,5,6,7,8,"), std::nullopt);
  // A word also spoils the whole order here, while ParseRecipe reads it as 0.
  EXPECT_EQ(ParseLevelOrder("0,1,2,3,4,5,x,7,8,9"), std::nullopt);
}

// --- The packaged puzzles are solvable by taps, with the locked extra tube left shut ---

// The fewest pours that win, by a breadth-first search over the pour rules; -1 when none do.
int FewestPours(const Tubes& start, const std::vector<LiquidData>* order) {
  // A null order means the sorting rules; otherwise a customer's rules apply, both to what may be
  // poured and to what wins.
  const bool customer = order != nullptr;
  const auto won = [&](const Tubes& tubes) { return customer ? ServedTube(tubes, *order) >= 0 : IsSorted(tubes); };
  // The key keeps tubes in their places, so the same contents in swapped tubes count as two
  // positions. That costs time but not correctness. The bar closes each tube, so an empty one
  // still leaves its mark.
  const auto key = [](const Tubes& tubes) {
    std::string text;
    for (const TubeContents& tube : tubes) {
      for (const LiquidData& layer : tube) text += std::to_string(layer.groupId) + "x" + std::to_string(layer.value);
      text += "|";
    }
    return text;
  };
  // Serves as both the visited set and the record of how many pours reached each position.
  std::map<std::string, int> seen{{key(start), 0}};
  std::deque<Tubes> queue{start};
  if (won(start)) return 0;
  while (!queue.empty()) {
    const Tubes tubes = queue.front();
    queue.pop_front();
    const int pours = seen[key(tubes)];
    for (std::size_t from = 0; from < tubes.size(); ++from) {
      // A finished tube of the sorting rules does not lift.
      if (!customer && IsFullAndSuccess(tubes[from], kCapacity)) continue;
      for (std::size_t to = 0; to < tubes.size(); ++to) {
        if (from == to || !AcceptsPour(tubes[from], tubes[to], kCapacity, customer)) continue;
        Tubes next = tubes;
        Pour(next[from], next[to], kCapacity, customer);
        // A position already known was reached in as few pours or fewer, so it is not queued
        // again. This also ends the search when pours can be undone by pouring back.
        if (!seen.emplace(key(next), pours + 1).second) continue;
        // Positions leave the queue in order of their pour count, so the first win found is a
        // shortest one.
        if (won(next)) return pours + 1;
        queue.push_back(next);
      }
    }
  }
  // The queue ran dry: every position that can be reached has been looked at and none wins.
  return -1;
}

class PackagedPuzzlesTest : public RuntimeTest {
 protected:
  // Keeps the order of the document, which matters because level i and order i belong together.
  static std::vector<std::string> Texts(const Node& controller, std::string_view field) {
    std::vector<std::string> texts;
    for (const Node& text : controller.Find(field)->AsList()) texts.push_back(text.AsScalar());
    return texts;
  }
  static const Node& Controller() {
    const Node* world = The<Documents>().Find("templates/water/world");
    if (!world) throw Error("no water world");
    return *world->Find("WaterSortGameController");
  }
};

TEST_F(PackagedPuzzlesTest, TenSortingAndTenCustomerPuzzlesAreSolvableAndGetHarder) {
  const std::vector<std::string> sorting = Texts(Controller(), "_levelList");
  const std::vector<std::string> levels = Texts(Controller(), "_extendedLevelList");
  const std::vector<std::string> orders = Texts(Controller(), "_winningHolders");
  // The sizes are asserted before the loops, since the second loop indexes the orders by the
  // position of the level.
  ASSERT_EQ(sorting.size(), 10u);
  ASSERT_EQ(levels.size(), 10u);
  ASSERT_EQ(orders.size(), 10u);
  std::vector<int> sortingPours;
  for (const std::string& text : sorting) {
    sortingPours.push_back(FewestPours(WaterColorSortLevel::Parse(text).LiquidDataMap(), nullptr));
    // Fails for a puzzle that cannot be won (-1) and also for one that is won before the first
    // pour (0).
    EXPECT_GT(sortingPours.back(), 0) << text;
  }
  std::vector<int> customerPours;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::vector<LiquidData> order = ParseRecipe(orders[i]);
    customerPours.push_back(FewestPours(WaterColorSortLevel::Parse(levels[i]).LiquidDataMap(), &order));
    EXPECT_GT(customerPours.back(), 0) << levels[i] << " for " << orders[i];
  }
  // Only the first, the last and the greatest counts are compared, so puzzles between them may go
  // up and down in difficulty.
  EXPECT_LT(sortingPours.front(), sortingPours.back());
  EXPECT_LT(customerPours.front(), customerPours.back());
  EXPECT_EQ(*std::ranges::max_element(sortingPours), sortingPours.back()) << "the last puzzle is the hardest";
  EXPECT_EQ(*std::ranges::max_element(customerPours), customerPours.back());
}

}  // namespace
}  // namespace quorbit
