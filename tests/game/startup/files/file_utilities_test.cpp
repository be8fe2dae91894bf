/*
 * Checks reading, writing, copying, naming and hashing of files against real temporary folders,
 * one for the data and one for the packaged assets. Test bodies seed a folder through AddAsset or
 * SaveFile, call the static FileUtilities methods and then read the raw bytes back with DataFile,
 * so that a stored format is judged apart from the code that reads it. The shared log is part of
 * nearly every expectation: a failure is either thrown, answered with an empty value, or answered
 * and logged, and the tests tell these outcomes apart.
 */
#include "game/startup/files/file_utilities.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/scheduler.h"
#include "engine/crypto/crypto.h"
#include "engine/render/bitmap_codec.h"
#include "engine/serial/nrbf.h"
#include "game/startup/config/game_language_config.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using namespace std::string_literals;
using testing::MatchesRegex;

// A runtime whose packaged assets are only those that the test adds.
class FileUtilitiesTest : public RuntimeTest {
 protected:
  // The base class is constructed before the assets member exists, so the runtime has to be
  // restarted to take up this asset folder. The log is emptied afterwards because the tests
  // compare it as a whole.
  FileUtilitiesTest() {
    options.assetFolder = assets.Path();
    Restart();
    log.clear();
  }

  // Names may hold folders, as in GameLanguages/Turkish.txt, without any step here that creates
  // them first.
  void AddAsset(std::string_view name, std::string_view bytes) const { WriteFileAtomically(assets / name, bytes); }
  std::optional<std::string> DataFile(std::string_view name) const { return ReadFileIfExists(dataFolder / name); }

  // The files below a folder of the data folder, by their paths inside it.
  std::set<std::string> FilesIn(std::string_view folder) const {
    // A std::set gives the paths a fixed order whatever order the folder is walked in, which lets
    // callers use ElementsAre. Capitals sort before small letters, so Sub/b.txt comes before
    // a.txt.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder / folder)) {
      // Folders themselves are left out, so an empty folder does not show up in the result.
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(dataFolder / folder).string());
    }
    return files;
  }

  TemporaryFolder assets;
};

TEST_F(FileUtilitiesTest, StringFilesHoldOneTextInTheSerialiserFormat) {
  // The NRBF stream header is 17 bytes: record type 0, then four little-endian 32-bit integers,
  // the root id 1, the header id -1, and the version 1 and 0. The s suffix is needed because a
  // plain literal would end at the first zero byte.
  const std::string header = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"s;
  // Record type 6 is a string object, followed by its object id 1, which is the root id named in
  // the header.
  const std::string stringRecord = "\x06\x01\x00\x00\x00"s;
  // Each text is paired with its length prefix, which holds seven bits a byte, lowest first, with
  // the high bit set while more follow. For 200 that is 72 + 128, so C8 (72 with the high bit) and
  // then 01. The five letters of héllo take 6 bytes.
  const std::pair<std::string, std::string> texts[] = {
      {"", "\x00"s},
      {"héllo", "\x06"},  // the length counts UTF-8 bytes
      {std::string(200, 'q'), "\xC8\x01"},
  };
  for (const auto& [text, length] : texts) {
    FileUtilities::SerializeObjectToFile(text, "MapGifts");
    // The closing 0B is the record that ends the stream. Comparing whole files catches a missing
    // end as well as a wrong length.
    EXPECT_EQ(DataFile("MapGifts"), header + stringRecord + length + text + "\x0B") << text;
    EXPECT_EQ(FileUtilities::DeserializeObjectFromFile("MapGifts"), text);
  }
  EXPECT_EQ(FileUtilities::DeserializeObjectFromFile("Missing"), std::nullopt);

  int number = 5;
  // The stream is well formed but its root is an integer. That is an error, unlike the missing
  // file above, which gives nullopt.
  WriteFileAtomically(dataFolder / "Number", WriteNrbf(number).Stream());
  EXPECT_THAT(ErrorFrom([] { FileUtilities::DeserializeObjectFromFile("Number"); }), HasSubstr("is no String"));
}

TEST_F(FileUtilitiesTest, NoPathLeadsOutOfTheDataFolderOrTheAssets) {
  AddAsset("x", "asset");
  // With x present both as an asset and as a data file, the copies below that start from x can
  // fail only because of where they lead.
  FileUtilities::SaveFile("bytes", "x");
  const std::function<void()> operations[] = {
      [] { FileUtilities::GetWritablePath("../escaped"); },
      [] { FileUtilities::IsFileExist("../escaped"); },
      [] { FileUtilities::LoadFile("../escaped"); },
      [] { FileUtilities::LoadFileContent("../escaped"); },
      [] { FileUtilities::SaveFile("bytes", "../escaped"); },
      [] { FileUtilities::SaveFileWithPassword("bytes", "../escaped", "password"); },
      [] { FileUtilities::DeleteFile("../escaped"); },
      [] { FileUtilities::Mkdir("../escaped"); },
      [] { FileUtilities::SerializeObjectToFile("text", "../escaped"); },
      [] { FileUtilities::CopyFromPackageAssetsAsBinary("x", "../escaped"); },
      [] { FileUtilities::CopyFromPackageAssetsAsBinary("../x"); },
      [] { FileUtilities::CopyFileFromPackageAssetsAndroid("x", "../escaped"); },
      [] { FileUtilities::CopyFileFromPackageAssetsAndroid("/etc/hostname", "escaped"); },
      [] { FileUtilities::CopyFileFromPackageAssets("file:///etc/hostname", "escaped"); },
      [] { FileUtilities::CopyFile("x", "../escaped"); },
      [] { FileUtilities::Md5("../x"); },
      [] { FileUtilities::GetTexture("/etc/hostname"); },
  };
  // The index is printed on a failure because the lambdas have no names. Reading, writing,
  // deleting and hashing must all refuse with the same error.
  for (std::size_t i = 0; i < std::size(operations); ++i) {
    EXPECT_THAT(ErrorFrom(operations[i]), HasSubstr("is not a path inside")) << i;
  }
  // An operation could write first and throw later, so the place beside the data folder is looked
  // at too.
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path().parent_path() / "escaped"));
  // The two copies from absolute sources had a permitted target, which must not have been created
  // either.
  EXPECT_FALSE(FileUtilities::IsFileExist("escaped"));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(FileUtilitiesTest, EmptyPathsMissingFilesAndFoldersAreToldApart) {
  EXPECT_FALSE(FileUtilities::IsFileExist(""));
  // The two loaders agree on an empty path, but not on a missing file: LoadFile then gives nullopt
  // and LoadFileContent an empty string. Callers of the latter cannot tell a missing file from an
  // empty one.
  EXPECT_EQ(FileUtilities::LoadFile(""), std::nullopt);
  EXPECT_EQ(FileUtilities::LoadFileContent(""), std::nullopt);
  EXPECT_EQ(FileUtilities::SaveFile("bytes", ""), std::nullopt);
  FileUtilities::DeleteFile("");
  EXPECT_EQ(FileUtilities::LoadFile("Media/a.bin"), std::nullopt);
  EXPECT_EQ(FileUtilities::LoadFileContent("Media/a.bin"), "");

  // A zero byte and a byte that is not valid UTF-8 show that contents pass through as bytes,
  // neither cut short nor re-encoded.
  const std::string bytes = "\0\xFFz"s;
  // The answer is the full path, and no Mkdir is called here before saving into Media.
  EXPECT_EQ(FileUtilities::SaveFile(bytes, "Media/a.bin"), dataFolder / "Media/a.bin");
  EXPECT_TRUE(FileUtilities::IsFileExist("Media/a.bin"));
  EXPECT_EQ(FileUtilities::LoadFile("Media/a.bin"), bytes);
  // With true as the second argument the path is taken as a full one instead of one inside the
  // data folder.
  EXPECT_EQ(FileUtilities::LoadFileContent((dataFolder / "Media/a.bin").string(), true), bytes);
  FileUtilities::Mkdir("CrossPromo/Icons");
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "CrossPromo/Icons"));

  // A folder is no file: it cannot be read or deleted as one, and only the log says so.
  EXPECT_FALSE(FileUtilities::IsFileExist("Media"));
  EXPECT_EQ(FileUtilities::LoadFileContent("Media"), "");
  FileUtilities::DeleteFile("Media");
  EXPECT_THAT(log, ElementsAre(HasSubstr("cannot read"), HasSubstr("it is a folder")));
  FileUtilities::DeleteFile("Media/a.bin");
  // Deleting a file that is already gone is silent, which is why the log still has two lines at
  // the end.
  FileUtilities::DeleteFile("Media/a.bin");
  EXPECT_FALSE(FileUtilities::IsFileExist("Media/a.bin"));
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(FileUtilitiesTest, AssetsAreCopiedAsBytesOrAsTexts) {
  // FE never occurs in valid UTF-8, so a copy that went through a text conversion would alter it.
  const std::string pool = "\x01pool\xFE"s;
  AddAsset("QuestionPool.storix", pool);
  AddAsset("GameLanguages/Turkish.txt", "Merhaba = Merhaba");
  AddAsset("Remote.json", "junk {\"a\": \"ü\"}é");

  // Without a second argument the target takes the asset's own name; with one, the asset is stored
  // under that name.
  FileUtilities::CopyFromPackageAssetsAsBinary("QuestionPool.storix");
  FileUtilities::CopyFromPackageAssetsAsBinary("QuestionPool.storix", "QuestionPoolBackup.storix");
  EXPECT_EQ(DataFile("QuestionPool.storix"), pool);
  EXPECT_EQ(DataFile("QuestionPoolBackup.storix"), pool);

  // A first run writes a language as a string file, and the language copy then overwrites it with its bytes.
  FileUtilities::ReadAndWriteFile2("GameLanguages/Turkish.txt");
  EXPECT_EQ(FileUtilities::DeserializeObjectFromFile("GameLanguages/Turkish.txt"), "Merhaba = Merhaba");
  const std::string fullPath = (assets / "GameLanguages/Turkish.txt").string();
  // The source may be a full path as long as it lies in the asset folder. The target is answered
  // as it was given, relative to the data folder.
  EXPECT_EQ(FileUtilities::CopyFileFromPackageAssetsAndroid(fullPath, "GameLanguages/Turkish.txt"),
            "GameLanguages/Turkish.txt");
  // The raw bytes equal the text, so nothing is left of the string format's header, length and end
  // record.
  EXPECT_EQ(DataFile("GameLanguages/Turkish.txt"), "Merhaba = Merhaba");

  // Only the JSON object is kept, without the text before its opening and after its closing brace,
  // and it is stored as a string file. An asset with no object throws.
  FileUtilities::ReadAndWriteFile("Remote.json");
  EXPECT_EQ(FileUtilities::DeserializeObjectFromFile("Remote.json"), "{\"a\": \"ü\"}");
  AddAsset("Plain.txt", "no object");
  EXPECT_THAT(ErrorFrom([] { FileUtilities::ReadAndWriteFile("Plain.txt"); }), HasSubstr("holds no JSON object"));

  // The third argument asks for a unique name: 32 hex digits go between stem and extension. They
  // change from call to call, so the returned path is the way to find the copy.
  const std::string renamed =
      FileUtilities::CopyFileFromPackageAssets("QuestionPool.storix", "Media/pool.storix", true);
  EXPECT_THAT(renamed, MatchesRegex("Media/pool[0-9a-f]{32}\\.storix"));
  EXPECT_EQ(DataFile(renamed), pool);
  // An empty source is answered with an empty string and leaves no log line, unlike a source that
  // cannot be read.
  EXPECT_EQ(FileUtilities::CopyFileFromPackageAssetsAndroid("", "x"), "");
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(FileUtilitiesTest, AFailedAssetCopyIsAnErrorAndLeavesTheTargetAsItWas) {
  std::filesystem::create_directories(assets / "Broken.storix");  // there, but it cannot be read as a file
  // Each target starts with known contents, so that a copy which emptied or replaced it before
  // failing would be noticed.
  for (const char* name : {"Configs.storix", "QuestionPoolBackup.storix", "GameLanguages/English.txt"}) {
    FileUtilities::SaveFile("old", name);
  }
  // These methods report a failed copy by throwing, whether the asset is absent or is a folder.
  // The CopyFileFromPackageAssets family below logs the failure and answers an empty string.
  const std::function<void()> copies[] = {
      [] { FileUtilities::CopyFromPackageAssetsAsBinary("Configs.storix"); },
      [] { FileUtilities::CopyFromPackageAssetsAsBinary("Broken.storix", "Configs.storix"); },
      [] { FileUtilities::CopyFromPackageAssetsAsBinary("QuestionPool.storix", "QuestionPoolBackup.storix"); },
      [] { FileUtilities::ReadAndWriteFile2("GameLanguages/English.txt"); },
      [] { FileUtilities::WriteTxtFile("GameLanguages/English.txt"); },
  };
  for (std::size_t i = 0; i < std::size(copies); ++i) EXPECT_THAT(ErrorFrom(copies[i]), HasSubstr("cannot read")) << i;

  EXPECT_EQ(FileUtilities::CopyFileFromPackageAssetsAndroid("GameLanguages/English.txt", "GameLanguages/English.txt"),
            "");
  EXPECT_EQ(FileUtilities::CopyFileFromPackageAssets("Broken.storix", "Configs.storix", true), "");
  // A target that cannot be written: a folder that holds a file.
  AddAsset("GameLanguages/German.txt", "Hallo = Hallo");
  FileUtilities::SaveFile("old", "Busy/inner");
  // Busy is a folder with a file in it, so it cannot be replaced by the copy, although the asset
  // itself can be read.
  EXPECT_EQ(FileUtilities::CopyFileFromPackageAssetsAndroid("GameLanguages/German.txt", "Busy"), "");
  // Three lines for the three calls that answered an empty string. The thrown failures above added
  // none, so an error is not reported twice.
  EXPECT_THAT(log, ElementsAre(HasSubstr("cannot read"), HasSubstr("cannot read"), HasSubstr("cannot write")));

  for (const char* name : {"Configs.storix", "QuestionPoolBackup.storix", "GameLanguages/English.txt", "Busy/inner"}) {
    EXPECT_EQ(DataFile(name), "old") << name;
  }
  // Nothing new beside them, and the folder's own lock.
  EXPECT_THAT(FilesIn(""), ElementsAre("Busy/inner", "Configs.storix", "GameLanguages/English.txt",
                                       "QuestionPoolBackup.storix", "lock"));
}

TEST_F(FileUtilitiesTest, PasswordFilesRoundTripAndRefuseAnotherPassword) {
  ASSERT_EQ(FileUtilities::SaveFileWithPassword("Gizli içerik", "Secret.txt", "pässword"), dataFolder / "Secret.txt");
  // The stored bytes are kept to show two things: the file is Base64 text, and loading it with an
  // empty password gives it back undeciphered.
  const std::string stored = *DataFile("Secret.txt");
  EXPECT_NE(FromBase64(stored), std::nullopt);
  EXPECT_EQ(FileUtilities::LoadFileWithPassword("Secret.txt", "pässword"), "Gizli içerik");
  EXPECT_EQ(FileUtilities::LoadFileWithPassword("Secret.txt", ""), stored);
  // A missing file gives nullopt without a log line, whereas a wrong password gives the same
  // nullopt and logs it.
  EXPECT_EQ(FileUtilities::LoadFileWithPassword("Missing.txt", "pässword"), std::nullopt);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(FileUtilities::LoadFileWithPassword("Secret.txt", "another"), std::nullopt);
  // This file fails one step earlier than the wrong password does: it is not Base64, so there is
  // nothing to decipher, and the log names the file.
  FileUtilities::SaveFile("not Base64!", "Plain.txt");
  EXPECT_EQ(FileUtilities::LoadFileWithPassword("Plain.txt", "pässword"), std::nullopt);
  EXPECT_THAT(log, ElementsAre(HasSubstr("Decrypt failed"), "Plain.txt holds no enciphered text"));

  // An empty password means no encipherment on saving either, so the file holds the text itself.
  FileUtilities::SaveFileWithPassword("plain", "Plain.txt", "");
  EXPECT_EQ(DataFile("Plain.txt"), "plain");

  const LanguageCollection languages{{{"Turkish", "Türkçe", "0f3a", "GameLanguages/Turkish.txt"}}};
  // Both rounds use one file name, so the second also shows that an enciphered object replaces a
  // plain one.
  for (const char* password : {"", "pässword"}) {
    ASSERT_TRUE(FileUtilities::SerializeObjectToFile(languages, "Languages.json", password, false));
    const auto read = FileUtilities::DeserializeObjectFromFile<LanguageCollection>("Languages.json", password, false);
    ASSERT_TRUE(read) << password;
    EXPECT_EQ(read->Languages, languages.Languages);
    EXPECT_EQ(read->Languages[0].StoragePath, "GameLanguages/Turkish.txt");
  }
  // Earlier steps have logged failures, and the final comparison expects just the two lines from
  // the missing file and the empty text.
  log.clear();
  EXPECT_EQ(FileUtilities::DeserializeObjectFromFile<LanguageCollection>("Nothing.json", "", false), std::nullopt);
  EXPECT_EQ(FileUtilities::DeserializeObjectFromText<LanguageCollection>(""), std::nullopt);
  EXPECT_THAT(log, ElementsAre("Nothing.json not exist, returning null",
                               "Trying to de-serialize object from empty text T_T, wtf man?"));
}

TEST_F(FileUtilitiesTest, NamesAreMadeSafeAndLoseTheirAccents) {
  // Neighbouring forbidden characters collapse into one underscore, and dots at the end join that
  // run: in a/.. the slash and both dots become a single one. Dots inside a name stay. A final
  // line break is kept, and the dot before it still counts as the end. The ç survives because it
  // is not a Vietnamese letter.
  const std::pair<std::string, std::string> names[] = {
      {"a/b.", "a_b_"},  // the slash, and then the dots at the end
      {"Đà Nẵng.png", "Da Nang.png"},
      {"x//y", "x_y"},
      {"a/..", "a_"},
      {"a..b", "a..b"},
      {"nul\0l"s, "nul_l"},
      {"end.\n", "end_\n"},
      {"ĐỨC Ỹ ơi", "DUC Y oi"},
      {"ça va", "ça va"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(FileUtilities::SanitizeFileName(name), expected) << name;
  // Stripping accents alone leaves the slash and the final dot, so replacing them is a separate
  // step of SanitizeFileName.
  EXPECT_EQ(FileUtilities::StripVietnameseAccent("Tiếng Việt/ç."), "Tieng Viet/ç.");
}

TEST_F(FileUtilitiesTest, DigestsDifferInCase) {
  // Md5 takes a path and answers an empty string for a missing file, while CreateMD5 hashes the
  // text it is given.
  EXPECT_EQ(FileUtilities::Md5("Missing"), "");
  FileUtilities::SaveFile("abc", "Media/abc.txt");
  EXPECT_EQ(FileUtilities::Md5("Media/abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
  // The same three bytes give the same digest, but in capitals, so the two results cannot be
  // compared as plain strings.
  EXPECT_EQ(FileUtilities::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Characters outside ASCII are hashed as question marks, one for é and one for the whole emoji.
  // Different texts can therefore share a digest.
  EXPECT_EQ(FileUtilities::CreateMD5("é😀a"), FileUtilities::CreateMD5("??a"));
}

TEST_F(FileUtilitiesTest, FilesAndFoldersAreCopiedWithoutMetaFiles) {
  FileUtilities::SaveFile("png", "Media/pic.png");
  // Source and target are the same file here, and the unique name is what keeps the copy from
  // landing on its own source.
  const std::string renamed = FileUtilities::CopyFile((dataFolder / "Media/pic.png").string(), "Media/pic.png", true);
  EXPECT_THAT(renamed, MatchesRegex("Media/pic[0-9a-f]{32}\\.png"));
  EXPECT_EQ(DataFile(renamed), "png");
  EXPECT_EQ(FileUtilities::CopyFile("Media/pic.png", "Media/copy.png"), "Media/copy.png");
  EXPECT_EQ(DataFile("Media/copy.png"), "png");
  EXPECT_EQ(FileUtilities::CopyFile("", "Media/copy.png"), "");
  EXPECT_THAT(ErrorFrom([] { FileUtilities::CopyFile("Media/none.png", "Media/copy.png"); }), HasSubstr("cannot read"));

  // Each file holds its own path as its contents, so a copied file shows where it came from.
  for (const char* name : {"Source/a.txt", "Source/a.txt.meta", "Source/Sub/b.txt", "Source/Sub/b.meta"}) {
    FileUtilities::SaveFile(name, name);
  }
  FileUtilities::SaveFile("old", "Target/a.txt");
  FileUtilities::CopyFilesRecursively("Source", dataFolder / "Target");
  // The old a.txt was overwritten, the subfolder was followed, and both files ending in .meta were
  // skipped.
  EXPECT_THAT(FilesIn("Target"), ElementsAre("Sub/b.txt", "a.txt"));
  EXPECT_EQ(DataFile("Target/a.txt"), "Source/a.txt");

  std::vector<int> reports;
  // The check inside the callback proves that the file is already in place when its progress is
  // reported.
  const auto report = [&](int percent) {
    reports.push_back(percent);
    EXPECT_EQ(DataFile("Flat/a.txt"), "Source/a.txt");
  };
  The<Scheduler>().Start(FileUtilities::CopyFiles(dataFolder / "Source", "Flat", report));
  EXPECT_TRUE(RunUntil([&] { return !reports.empty(); }));
  // Running on a little would expose a late second report. One file is copied, so the only report
  // is 100, and the skipped .meta file adds none.
  Step(2);
  EXPECT_THAT(reports, ElementsAre(100));
  // CopyFiles takes only the files directly in the folder, unlike CopyFilesRecursively, so Sub is
  // absent.
  EXPECT_THAT(FilesIn("Flat"), ElementsAre("a.txt"));
}

TEST_F(FileUtilitiesTest, PicturesAreReadFromTheDataFolder) {
  // Width and height differ so that a swap would be noticed, and one red pixel marks the first
  // corner.
  Texture picture(3, 2);
  picture.Edit()[0] = {255, 0, 0, 255};
  FileUtilities::SaveFile(EncodePng(picture), "Media/pic.png");
  // The requested 64 by 64 does not scale the sprite, and a leading slash still leads to the file
  // in the data folder.
  for (const auto& texture :
       {FileUtilities::GetTexture("Media/pic.png"), FileUtilities::GetCacheSprite("/Media/pic.png", 64, 64)}) {
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels()[0], picture.Pixels()[0]);
  }
  EXPECT_EQ(FileUtilities::GetCacheSprite("", 4, 4), nullptr);
  EXPECT_EQ(FileUtilities::GetTexture("Media/none.png"), nullptr);
  // Only the missing picture is logged; the empty path is passed over in silence.
  EXPECT_THAT(log, ElementsAre(HasSubstr("Image URL: ")));

  std::vector<std::shared_ptr<const Texture>> loaded;
  const auto keep = [&](std::shared_ptr<const Texture> texture) { loaded.push_back(std::move(texture)); };
  The<Scheduler>().Start(FileUtilities::LoadLocalTexture("Media/pic.png", keep));
  The<Scheduler>().Start(FileUtilities::LoadLocalTexture("Media/none.png", keep));
  Step(3);
  // The callback runs for the picture that was read and is not called for the missing one, which
  // is merely logged. This must stop the test on failure, since the next line reads the first
  // element.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->Height(), 2);
  EXPECT_THAT(log, ElementsAre(HasSubstr("Image URL: "), HasSubstr("cannot read")));
}

}  // namespace
}  // namespace quorbit
