#include <random>

#include "engine/core/files.h"
#include "tests/support/command.h"
#include "tests/support/runtime_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/commands.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

// A player's data folder after five levels, made once.
const fs::path& FiveLevelsPlayed() {
  static const TemporaryFolder folder;
  static const bool played = [] {
    const CommandResult run =
        RunProgram(Format("quorbit-drive campaign --to 5 --data-dir '{0}' --shots '{0}'", folder.Path().string()));
    if (run.exitCode != 0) throw Error("the first five levels failed: {0}", run.output);
    return true;
  }();
  (void)played;
  return folder.Path();
}

std::string CampaignTo(int level, const fs::path& data) {
  const CommandResult run =
      RunProgram(Format("quorbit-drive campaign --to {0} --data-dir '{1}' --shots '{1}'", level, data.string()));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("\"fault\"")));
  return run.output;
}

enum class Damage { Truncated, Scrambled };
void PrintTo(Damage damage, std::ostream* out) { *out << (damage == Damage::Truncated ? "truncated" : "scrambled"); }

struct Case {
  const char* file;
  // Whether the game reads the file at a start, and so must notice the damage and keep the bytes aside.
  bool read;
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.file; }

std::string Damaged(std::string bytes, Damage damage) {
  if (damage == Damage::Truncated) return bytes.substr(0, bytes.size() / 2);
  std::mt19937 random(17);
  const std::size_t from = bytes.size() / 3;
  for (std::size_t i = from; i < std::min(bytes.size(), from + 64); ++i) bytes[i] = static_cast<char>(random());
  return bytes;
}

class DamageTest : public testing::TestWithParam<std::tuple<Case, Damage>> {};

// A stored file cut short or scrambled: the game starts, keeps the damaged bytes, and loses nothing of the other
// files. Only a damaged profile starts the player over.
TEST_P(DamageTest, TheGameStartsKeepsTheDamagedBytesAndLosesNothingElse) {
  const auto& [which, damage] = GetParam();
  const TemporaryFolder data;
  fs::copy(FiveLevelsPlayed(), data.Path(), fs::copy_options::recursive);
  const fs::path file = data / which.file;
  ASSERT_TRUE(fs::exists(file)) << file;
  const std::string bytes = Damaged(ReadFile(file), damage);
  WriteFileAtomically(file, bytes);

  const std::string output = CampaignTo(7, data.Path());
  const bool profile = std::string_view(which.file) == "profileStorix.storix";
  EXPECT_THAT(output, HasSubstr(profile ? R"({"level":1,"ok":true)" : R"({"level":6,"ok":true)"));
  if (!profile) {
    EXPECT_THAT(output, Not(HasSubstr(R"("level":5,)"))) << "a level already won came again";
  }
  EXPECT_THAT(output, HasSubstr(R"({"level":7,"ok":true)"));
  if (which.read) {
    const fs::path copy = file.string() + ".damaged";
    ASSERT_TRUE(fs::exists(copy)) << "the damaged bytes were not kept";
    EXPECT_EQ(ReadFile(copy), bytes);
  }
}

const Case kFiles[] = {
    {"profileStorix.storix", true}, {"preferences.json", true},
    {"QuestionPool.storix", true},  {"QuestionPoolBackup.storix", true},
    {"notifications.json", true},   {"GameLanguages.storix", false},
    {"Configs.storix", false},      {"journal.jsonl", false},
    {"Languages/en.txt", false},    {"GameLanguages/English.txt", false},
};

INSTANTIATE_TEST_SUITE_P(StoredFiles, DamageTest,
                         testing::Combine(testing::ValuesIn(kFiles),
                                          testing::Values(Damage::Truncated, Damage::Scrambled)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).file;
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name + (std::get<1>(info.param) == Damage::Truncated ? "Truncated" : "Scrambled");
                         });

}  // namespace
}  // namespace quorbit

namespace quorbit {
namespace {

// The disk fills up after three levels: the game starts and plays on with nothing saved, and once there is room
// again it starts from what was saved before, with no file damaged.
TEST(FullDisk, PlayGoesOnAndTheNextStartHasWhatWasSavedBefore) {
  const TemporaryFolder data;
  CampaignTo(3, data.Path());
  {
    DriveOptions options;
    options.dataFolder = data.Path();
    options.shotFolder = data.Path();
    DrivenGame game(options);
    SimulateFullDisk(true);
    try {
      commands::Campaign(game, {"--to=6"});
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    SimulateFullDisk(false);
    EXPECT_EQ(game.Faults(), 0);
  }
  const std::string output = CampaignTo(8, data.Path());
  EXPECT_THAT(output, Not(HasSubstr(R"("level":3,)")));
  EXPECT_THAT(output, HasSubstr(R"({"level":8,"ok":true)"));
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
    EXPECT_THAT(entry.path().string(), Not(HasSubstr(".damaged")));
  }
}

}  // namespace
}  // namespace quorbit
