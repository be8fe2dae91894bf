/*
 * Checks how a StateComponent stores a value and tells its subscribers. SetState stores first,
 * then calls the subscribers in the order they subscribed, and does nothing for an equal value.
 * The calls run inside SetState, so a subscriber can start another round or break off the current
 * one by throwing.
 */
#include "game/flow/cells/state_component.h"

#include "game/screens/home/home_state.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using Change = std::pair<HomeScene, HomeScene>;

class StateComponentTest : public RuntimeTest {
 protected:
  StateComponentTest() : holder(The<World>().Create("Home").Add<StateComponent<HomeScene>>()) {}

  StateComponent<HomeScene>& holder;
};

TEST_F(StateComponentTest, SubscribersHearEachChangeInOrderAndNothingForTheSameValue) {
  std::vector<Change> first, second;
  holder.Subscribe([&](HomeScene from, HomeScene to) { first.emplace_back(from, to); });
  holder.Subscribe([&](HomeScene from, HomeScene to) {
    EXPECT_EQ(first.size(), second.size() + 1);  // The first has heard already.
    EXPECT_EQ(holder.GetState(), to);            // The value is stored before anyone is told.
    second.emplace_back(from, to);
  });
  EXPECT_EQ(holder.GetState(), HomeScene::NONE);
  holder.SetState(HomeScene::PLAYING);
  holder.SetState(HomeScene::PLAYING);
  EXPECT_EQ(first, (std::vector<Change>{{HomeScene::NONE, HomeScene::PLAYING}}));
  EXPECT_EQ(second, first);
  EXPECT_EQ(StateComponent<HomeScene>::Instance().Get(), &holder);
}

TEST_F(StateComponentTest, ASubscriberThatSetsAnotherValueNestsARoundAndOneThatThrowsEndsIt) {
  std::vector<Change> later;
  holder.Subscribe([&](HomeScene, HomeScene to) {
    // Setting IDLE stores PLAYING before the later subscriber has heard of IDLE. That subscriber's
    // last pair therefore ends in IDLE, and is no sign of the current value.
    if (to == HomeScene::IDLE) holder.SetState(HomeScene::PLAYING);
  });
  holder.Subscribe([&](HomeScene from, HomeScene to) { later.emplace_back(from, to); });
  holder.SetState(HomeScene::IDLE);
  // The nested round is heard first, and the outer one still passes on its own pair.
  EXPECT_EQ(later, (std::vector<Change>{{HomeScene::IDLE, HomeScene::PLAYING}, {HomeScene::NONE, HomeScene::IDLE}}));

  // A fresh holder keeps the nesting subscriber above out of this part.
  StateComponent<HomeScene>& other = The<World>().Create("Other").Add<StateComponent<HomeScene>>();
  int reached = 0;
  other.Subscribe([](HomeScene, HomeScene) { throw Error("no"); });
  other.Subscribe([&](HomeScene, HomeScene) { ++reached; });
  // The exception passes out through SetState. The new value stays stored, and the subscribers
  // after the throwing one are not called.
  EXPECT_THROW(other.SetState(HomeScene::POPUP), Error);
  EXPECT_EQ(other.GetState(), HomeScene::POPUP);
  EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace quorbit
