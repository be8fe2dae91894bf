/*
 * Checks that a key-value store keeps its values and their types through restarts, damaged data
 * and failed writes, whether it lives in a file or in the preferences. Open loads the store with a
 * handler that collects errors, and its last argument makes Set write at once. Relaunch stands for
 * quitting and starting again: the runtime is replaced while the data folder stays. Some tests
 * read the file's raw bytes to pin down its layout, or write crafted ones to see how loading
 * fails.
 */
#include "sdk/framework/storage/storix.h"

#include <csignal>
#include <sys/resource.h>

#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/preferences.h"
#include "engine/serial/stored_types.h"
#include "sdk/framework/storage/encryptor.h"
#include "sdk/framework/storage/storix_utils.h"
#include "tests/support/nrbf_bytes.h"
#include "tests/support/runtime_test.h"

namespace quorbit::OrteliaGames::StorixModule {
namespace {

using namespace nrbf_bytes;

struct Stage {
  static void Describe(Type<Stage>& type) { type.Field("LN", &Stage::LN).Field("LQ", &Stage::LQ); }

  int LN = 0;
  int LQ = 0;
};

struct Progress {
  static void Describe(Type<Progress>& type) {
    type.Field("passed", &Progress::passed)
        .Field("grid", &Progress::grid)
        .Field("byDay", &Progress::byDay)
        .Field("best", &Progress::best)
        .Field("tint", &Progress::tint);
  }

  std::vector<Stage> passed;
  std::vector<std::vector<float>> grid;
  OrderedMap<DayOfWeek, Stage> byDay;
  std::optional<int> best;
  Color tint;
};

class StorixTest : public RuntimeTest {
 protected:
  StorixTest() { Relaunch(); }

  // A restarted runtime does not know the types, so they are registered again. Stage by itself is
  // left out, and the failed save test relies on that.
  void Relaunch() {
    Restart();
    The<TypeRegistry>().Add<Progress>();
    The<StoredTypes>().Add<std::map<std::string, bool>, std::vector<Stage>>();
  }

  Storix::Ptr Open(decltype(Storix::Preferences) loader = Storix::PersistentPath) { return loader("s", onError, true); }

  std::vector<StorixError> errors;
  const StorixErrorHandler onError = [this](StorixError error) { errors.push_back(error); };
  const std::filesystem::path file = dataFolder.Path() / "s.storix";
};

TEST_F(StorixTest, EveryKindSurvivesARestart) {
  const Storix::Dictionary values{
      {"bool", true},
      {"int", -7},
      {"big", ~std::uint64_t{0}},
      {"double", 0.1},
      {"date", DateTime{DateTime::kMaxTicks}},
      {"text", "çığ 謎"},
      {"Text", ""},
      {"none", {}},
      {"ints", std::vector{1, 2}},
      {"consent", std::map<std::string, bool>{{"ads", true}, {"stats", false}}},
      {"stages", std::vector<Stage>{{1, 2}}},
      {"record", Progress{{{1, 9}, {2, 8}}, {{0.5f}, {}}, {{DayOfWeek::Friday, {3, 4}}}, 6, Color{1, 0, 0, 1}}}};
  for (const auto loader : {Storix::PersistentPath, Storix::Preferences}) {
    // The store is opened anew for each value, so the ones before it must survive being loaded and
    // written again.
    for (const auto& [key, value] : values) Open(loader)->Set(key, value);
    Relaunch();
    const Storix::Ptr store = Open(loader);
    EXPECT_EQ(ToJson(store->storedValues), ToJson(values));
    // JSON can show an int and an unsigned 64-bit number alike, so the types are compared
    // separately.
    for (const auto& [key, value] : values) EXPECT_EQ(store->storedValues.at(key).GetType(), value.GetType()) << key;
  }
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StorixTest, GetGivesDefaultsAndChecksTypes) {
  const Storix::Ptr store = Storix::PersistentPath("s");
  EXPECT_EQ(store->Get("n", 5), 5);
  EXPECT_FALSE(store->Has("n"));
  store->Set("n", 7);
  store->Set("none", {});
  EXPECT_EQ(store->Get<int>("n"), 7);
  EXPECT_THROW(store->Get<std::uint64_t>("n"), Error);
  // The key exists but holds no value, so the default, meant for absent keys, does not apply.
  EXPECT_EQ(store->Get<std::string>("none", "default"), "");
  EXPECT_FALSE(exists(file));
}

TEST_F(StorixTest, ASharedRecordIsSavedAsItThenIs) {
  Open()->Set("p", std::make_shared<Progress>());
  const Storix::Ptr store = Open();
  // The change goes through the shared pointer and past Set, so it takes an explicit Save to store
  // it.
  store->Get<std::shared_ptr<Progress>>("p")->best = 3;
  EXPECT_EQ(store->Get<Progress>("p").best, 3);
  store->Save();
  EXPECT_EQ(Open()->Get<Progress>("p").best, 3);
}

TEST_F(StorixTest, TheWholeBufferIsStoredUnderFreshRandomness) {
  const Storix::Ptr store = Open();
  store->Set("n", 1);
  const std::string first = ReadFile(file);
  // The file is 64 bytes in front, the 256-byte buffer however little it holds, and 32 bytes more.
  // A text of 200 characters pushes the buffer to 512, and 64 + 512 + 32 makes 608. Both 32-byte
  // halves of the front change between saves, so unchanged values still give different bytes.
  EXPECT_EQ(first.size(), 64 + 256 + 32);
  store->Save();
  EXPECT_NE(ReadFile(file).substr(0, 32), first.substr(0, 32));
  EXPECT_NE(ReadFile(file).substr(32, 32), first.substr(32, 32));

  store->Set("text", std::string(200, 'x'));
  EXPECT_EQ(StorixUtils::Serialize(store->storedValues).size(), 512);
  EXPECT_EQ(ReadFile(file).size(), 608);
}

TEST_F(StorixTest, UnreadableBytesAreReportedAndKept) {
  Open()->Set("n", 1);
  const std::string sound = ReadFile(file);
  const auto flipped = [&](std::size_t at) { return std::string(sound).replace(at, 1, 1, sound[at] ^ 1); };
  // Encrypts a well-formed dictionary with the single key k, whose values are promised as object
  // 3. The caller's records are to supply that object, so the damage sits behind valid encryption
  // and is left for the record reader to catch.
  const auto holding = [](const std::string& records) {
    return Encryptor::Encrypt(Stream(Byte(2) + Int(1) + Name("Dictionary<String,Object>") + Int(2) + Name("Keys") +
                                     Name("Values") + Reference(2) + Reference(3) + ObjectArray(2, 1) + Text(4, "k") +
                                     records));
  };
  std::string nested, doubling;
  for (int id = 10; id < 100'000; ++id) nested += ObjectArray(id, 1);
  // Each of these 40 arrays holds the next one twice, so a short run of bytes would unfold into
  // 2^40 copies of the final text.
  for (int id = 10; id < 50; ++id) doubling += ObjectArray(id, 2) + Reference(id + 1) + Reference(id + 1);
  doubling = ObjectArray(3, 1) + Reference(10) + doubling + Text(50, "end");
  The<StoredTypes>().Add<std::vector<Value>>();

  // The first case stops one byte short of the 64-byte front; the second leaves 36 bytes behind
  // it, not a whole number of blocks. Two of the crafted ones claim 0x7FFFFFFF entries or bytes
  // with nothing behind them, and a third covers the same count with one short record for a run of
  // nulls. The others nest 99,990 arrays, point back at their own dictionary, name an object that
  // does not exist, or double.
  const std::pair<std::string, std::string> cases[] = {
      {sound.substr(0, 63), "too few"},
      {sound.substr(0, 100), "whole blocks"},
      {flipped(0), ""},
      {flipped(33), "no root"},
      {flipped(96), ""},
      {holding(Byte(15) + Int(3) + Int(0x7FFFFFFF) + Byte(9)), "ends too soon"},
      {holding(Byte(6) + Int(3) + "\xFF\xFF\xFF\xFF\x07"), "ends too soon"},
      {holding(ObjectArray(3, 0x7FFFFFFF) + Byte(14) + Int(0x7FFFFFFF)), "far more"},
      {holding(nested), "too deeply"},
      {holding(ObjectArray(3, 1) + Reference(1)), "cycle"},
      {holding(ObjectArray(3, 1) + Reference(99)), "missing"},
      {holding(doubling), "far more"},
  };
  for (const auto& [bytes, reason] : cases) {
    WriteFileAtomically(file, bytes);
    log.clear();
    const Storix::Ptr store = Open();
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(StorixError::CorruptedFile)) << reason;
    EXPECT_THAT(log, Contains(AllOf(HasSubstr("Error raised at deserialization process"), HasSubstr(reason))));
    EXPECT_THAT(store->storedValues, IsEmpty());
    // After the failure the store is empty but usable. Its first write replaces the file while the
    // unreadable bytes stay whole in the .damaged copy, which is then removed so that the next
    // case has to make its own.
    store->Set("n", 2);
    EXPECT_EQ(Open()->Get<int>("n"), 2);
    EXPECT_TRUE(ReadFile(file.string() + ".damaged") == bytes);
    std::filesystem::remove(file.string() + ".damaged");
  }

  The<Preferences>().SetString("s", "not Base64!");
  Open(Storix::Preferences);
  EXPECT_THAT(errors, ElementsAre(StorixError::CorruptedFile));
  EXPECT_EQ(ReadFile(dataFolder.Path() / "s.damaged"), "not Base64!");
}

TEST_F(StorixTest, AFailedSaveLeavesTheOldStore) {
  const Storix::Ptr store = Open();
  store->Set("n", 1);

  // As when the disk fills up halfway through.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The store takes 352 bytes, so a limit of 100 makes the write fail. Only the soft limit is
  // lowered, as an unprivileged process could not raise the hard one back.
  const rlimit tight{100, usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves the
  // write to fail with an ordinary error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  store->Set("n", 2);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_THAT(log, Contains(HasSubstr("StorixPersistentPath.Save() operation raised an error.")));
  // A failed write is only logged. The handler does hear of the next failure, a value of an
  // unregistered type, and after both the reopened store still holds n as 1.
  EXPECT_THAT(errors, IsEmpty());

  store->Set("unregistered", Stage{});
  EXPECT_THAT(errors, ElementsAre(StorixError::CorruptedFile));
  EXPECT_EQ(ToJson(Open()->storedValues), R"({"n":1})");
}

TEST_F(StorixTest, LoadsOnTheWorker) {
  for (const auto loader : {Storix::PersistentPathAsync, Storix::PreferencesAsync}) {
    log.clear();
    const auto fresh = loader("s", onError, true);
    EXPECT_FALSE(fresh.IsDone());
    Step(2);
    EXPECT_THAT(log, Contains("Storix> No save file found. Creating new one."));
    fresh.Get()->Set("n", 4);
    Relaunch();
    const auto again = loader("s", onError, true);
    Step();
    EXPECT_EQ(again.Get()->Get<int>("n"), 4);
  }

  // A directory under the store's name is not taken for a missing store: the direct load throws,
  // and the one on the worker ends as failed.
  create_directory(dataFolder.Path() / "folder.storix");
  EXPECT_THROW(Storix::PersistentPath("folder"), Error);
  const auto unreadable = Storix::PersistentPathAsync("folder");
  Step();
  EXPECT_TRUE(unreadable.Failed());
}

TEST_F(StorixTest, EitherFormCanBeViewedWithoutItsClasses) {
  for (const auto loader : {Storix::PersistentPath, Storix::Preferences})
    Open(loader)->Set("s", std::vector<Stage>{{1, 2}});
  Restart();
  // Restart without Relaunch leaves the classes unregistered, so the names in the output come from
  // the stored data. The viewer takes raw file bytes as well as the text from the preferences,
  // even with a line break at its end.
  for (const std::string& stored : {ReadFile(file), The<Preferences>().GetString("s") + "\n"}) {
    EXPECT_EQ(WriteJson(ViewStore(stored)), R"({"s":[{"$type":"Stage","LN":1,"LQ":2}]})");
  }
}

}  // namespace
}  // namespace quorbit::OrteliaGames::StorixModule
