/*
 * Pins down what an event does when its subscribers change the list, throw, or destroy their owner
 * or the event itself during a raise.
 */
#include "engine/core/event.h"

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using EventTest = RuntimeTest;

struct Listener : Object {
  explicit Listener(std::string& heard) : heard(heard) {}
  void Hear(char letter) { heard += letter; }
  std::string& heard;
};

TEST_F(EventTest, SubscribersComeAndGoDuringARaise) {
  std::string heard;
  Event<> event;
  Subscription first{};
  Subscription second{};
  // A raise works on the list it started with. The first one therefore gives "ab", although the
  // second subscriber has just been removed, and the new one is heard only in the next raise.
  first = event.Subscribe([&] {
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    event.Subscribe([&] { heard += 'c'; });
    heard += 'a';
  });
  second = event.Subscribe([&] { heard += 'b'; });
  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, "abc");
}

TEST_F(EventTest, AMethodLeavesOneCopyAtATimeAndWithItsOwner) {
  std::string heard;
  Event<char> event;
  auto listener = std::make_unique<Listener>(heard);
  // This subscriber runs first, so at 'c' the listener is gone before its turn. Before that, 'a'
  // is heard by two copies and 'b' by the one left.
  event.Subscribe([&](char letter) {
    if (letter == 'c') listener.reset();
  });
  event.Subscribe(listener.get(), &Listener::Hear);
  event.Subscribe(listener.get(), &Listener::Hear);
  event.Raise('a');
  event.Unsubscribe(listener.get(), &Listener::Hear);
  event.Raise('b');
  event.Raise('c');
  EXPECT_EQ(heard, "aab");
}

TEST_F(EventTest, OneSubscriberCanThrowAndAnotherDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  bool reached = false;
  event->Subscribe([] { throw Error("no"); });
  event->Subscribe([&] { event.reset(); });
  event->Subscribe([&] { reached = true; });
  // The exception passes through and ends the raise before the second subscriber, so the event
  // still exists for the guarded raise below. That one records the fault and goes on, even after
  // the event is destroyed.
  EXPECT_THROW(event->RaiseUnguarded(), Error);
  EXPECT_FALSE(reached);
  event->Raise();
  EXPECT_TRUE(reached);
  EXPECT_THAT(TakeFaults(), ElementsAre("no"));
}

}  // namespace
}  // namespace quorbit
