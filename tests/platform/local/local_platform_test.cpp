/*
 * Checks how the scripted services answer and how the journal file copes with a broken last line
 * and with its size limit.
 */
#include <fstream>

#include "engine/core/yaml.h"
#include "platform/local/journal.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using LocalPlatformTest = RuntimeTest;

TEST_F(LocalPlatformTest, ServicesAnswerAsTheDeviceFileSaysAndNeverAtOnce) {
  // Two seconds for slow end at frame 120, so the test counts on 60 frames a second. The services
  // without a delay answer at frame 1, not inside the call.
  Restart("services: {broken: fail, mute: silent, slow: 2}");
  std::vector<std::string> answers;
  for (const std::string name : {"slow", "broken", "mute", "unlisted"}) {
    The<DeviceFile>().Service(name).Answer(
        [&answers, name](bool ok) { answers.push_back(Format("{0} {1} {2}", name, ok, The<Clock>().Frame())); });
  }
  RunFor(10);
  EXPECT_THAT(answers, ElementsAre("broken False 1", "unlisted True 1", "slow True 120"));
}

TEST_F(LocalPlatformTest, TheJournalOutlivesACrashAndStaysWithinItsCap) {
  The<Journal>().Write("firebase", "first", ParseYaml("{level: 7}", ""));
  // A half-written line with no line break, as a crash in mid-write leaves it. The next entry must
  // not be glued to it, or only one would be read back.
  std::ofstream(dataFolder / "journal.jsonl", std::ios::app) << R"({"t":1,"serv)";
  Restart();
  The<Journal>().Write("firebase", "second");
  const auto entries = The<Journal>().Read("firebase");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].params.Find("level")->text, "7");

  // Writes about 2.5 million characters; the newest entry must survive whatever is dropped.
  for (int i = 0; i < 25; ++i) The<Journal>().Write("bulk", ToText(i), Node::Text(std::string(100'000, 'x')));
  EXPECT_LE(std::filesystem::file_size(dataFolder / "journal.jsonl"), Journal::kSizeCap);
  EXPECT_EQ(The<Journal>().Read().back().name, "24");
}

}  // namespace
}  // namespace quorbit
