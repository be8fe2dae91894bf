/*
 * Follows tasks through the frames of the scheduler: when waits end, how values, exceptions,
 * pauses and stops travel, and how worker results and calls by name come back. Several tests start
 * tasks that write a word and the frame number into notes, step a set number of frames and compare
 * the list, so the order within a frame is checked too.
 */
#include "engine/core/scheduler.h"
#include "engine/core/worker.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class TaskTest : public RuntimeTest {
 protected:
  static TaskHandle Start(Task task, std::string tag = {}) {
    return The<Scheduler>().Start(std::move(task), {{}, tag});
  }
  void Note(std::string_view what) { notes.push_back(Format("{0}@{1}", what, The<Clock>().Frame())); }
  TaskHandle NoteAfter(Wait wait, std::string what) {
    return Start(CallAfter(std::move(wait), [this, what] { Note(what); }), what);
  }

  std::vector<std::string> notes;
};

TaskOf<int> Doubled(int value, bool wait) {
  if (wait) co_await NextFrame();
  if (value < 0) throw Error("negative");
  co_return value * 2;
}

TEST_F(TaskTest, WaitsEndInTheRightFrame) {
  The<Clock>().SetTimeScale(0.5f);
  NoteAfter(Seconds(0.1f), "scaled");
  NoteAfter(RealSeconds(0.1f), "real");
  NoteAfter(Frames(2), "frames");
  NoteAfter(NextFixedStep(), "fixed");
  NoteAfter(Until([] { return true; }), "true");
  NoteAfter(While([] { return The<Clock>().Frame() < 4; }), "while");
  Start(CallAfter(NextFrame(), [this] {
    NoteAfter(Seconds(0), "zero");
    NoteAfter(EndOfFrame(), "end");
  }));
  Step(20);
  // At 60 frames a second the real wait of 0.1 seconds takes 6 frames, and the scaled one 12 at
  // half speed. Of the waits begun in frame 1, zero seconds still last until the next frame, while
  // EndOfFrame ends in the same one.
  EXPECT_THAT(notes, ElementsAre("true@0", "end@1", "frames@2", "zero@2", "fixed@3", "while@4", "real@6", "scaled@12"));
}

TEST_F(TaskTest, NestedTasksPassValuesAndExceptionsAndAThrowEndsOneTaskAlone) {
  // The sum comes in as a parameter because a coroutine keeps its parameters in its own frame,
  // while captures stay in the lambda object.
  const auto outer = [](int& sum) -> Task {
    // Enough to overflow the stack if each hand-over deepened it.
    for (int i = 0; i < 200'000; ++i) sum += co_await Doubled(1, false);
    try {
      co_await Doubled(-1, true);
    } catch (const Error&) {
      ++sum;
    }
    co_await Doubled(-1, true);
    sum = 0;
  };
  int sum = 0;
  const TaskHandle task = Start(outer(sum));
  NoteAfter(task.operator co_await(), "after");
  Step(3);
  // 200,000 times 2, plus 1 for the caught exception. The second throw ends the task before sum is
  // cleared.
  EXPECT_EQ(sum, 400'001);
  EXPECT_THAT(notes, ElementsAre("after@2"));
  EXPECT_THAT(TakeFaults(), ElementsAre("negative"));
}

TEST_F(TaskTest, TasksCanBePausedAndStoppedEvenByThemselves) {
  NoteAfter(Frames(2), "paused");
  NoteAfter(Frames(2), "stopped");
  const auto held = std::make_shared<int>(0);
  const auto quitter = [](std::shared_ptr<int> steps) -> Task {
    // Stopping itself does not cut the task off here: it runs on to its next co_await and does not
    // come back from that, so steps ends at 1.
    The<Scheduler>().StopTagged("quitter");
    ++*steps;
    co_await NextFrame();
    ++*steps;
  };
  EXPECT_FALSE(Start(quitter(held), "quitter").IsRunning());
  EXPECT_EQ(held.use_count(), 1);

  The<Scheduler>().SetPaused("paused", true);
  The<Scheduler>().StopTagged("stopped");
  Step(5);
  The<Scheduler>().SetPaused("paused", false);
  Step(5);
  // The five paused frames do not count towards the wait of two, hence frame 7.
  EXPECT_THAT(notes, ElementsAre("paused@7"));
  EXPECT_EQ(*held, 1);
}

TEST_F(TaskTest, WorkerResultsAndFailuresArriveOnTheMainThreadInTheNextFrame) {
  std::thread::id worker;
  std::thread::id resumed;
  const auto job = [](std::thread::id& worker, std::thread::id& resumed) -> Task {
    worker = co_await OnWorker([] { return std::this_thread::get_id(); });
    resumed = std::this_thread::get_id();
    co_await OnWorker([] { throw Error("disk full"); });
  };
  Start(job(worker, resumed));
  Step();
  EXPECT_EQ(resumed, std::this_thread::get_id());
  EXPECT_NE(worker, resumed);
  Step();
  EXPECT_THAT(TakeFaults(), ElementsAre("disk full"));
}

class Metronome : public Component {
 public:
  static void Describe(Type<Metronome>& type) { type.Handler("Tick", &Metronome::Tick); }
  void Tick() { ++ticks; }
  int ticks = 0;
};

TEST_F(TaskTest, CallsByNameRepeatWithoutDriftUntilCancelled) {
  Metronome& metronome = The<World>().Create("Metronome").Add<Metronome>();
  metronome.InvokeRepeating("Tick", 0.07, 0.07);
  RunFor(70);
  // 0.07 seconds are 4.2 frames. Counting each wait from the frame of the last tick would round it
  // up to 5 frames and give 840 ticks in 70 seconds instead of 1000.
  EXPECT_EQ(metronome.ticks, 1000);
  metronome.CancelInvoke();
  metronome.Invoke("Tick", 1);
  EXPECT_TRUE(metronome.IsInvoking("Tick"));
  RunFor(5);
  EXPECT_EQ(metronome.ticks, 1001);
  EXPECT_FALSE(metronome.IsInvoking("Tick"));
  EXPECT_THROW(metronome.Invoke("Tock", 1), Error);
}

}  // namespace
}  // namespace quorbit
