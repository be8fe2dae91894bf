/*
 * Exercises the choice of language, the copying of language files and the import of translation
 * sheets against a restarted runtime. A launch restarts with a given phone language, lets the test
 * adjust the config and only then injects the localization, so the adjusted hashes and fonts are
 * in force when files are copied. Texts edited by a test go into the persistent copy, not into the
 * packaged file. Preferences carry the chosen language from one launch to the next.
 */
#include "sdk/engagement/localization/lingova.h"

#include "engine/core/files.h"
#include "sdk/engagement/localization/localization_utility.h"
#include "tests/support/runtime_test.h"

namespace quorbit::OrteliaGames::Localization {
namespace {

using Utility = LocalizationUtility;

class LingovaTest : public RuntimeTest {
 protected:
  void Launch(std::string_view phoneLanguage, const std::function<void(LanguageConfig&)>& adjust = {}) {
    Step();
    Restart(Format("device: {{language: {0}}}", phoneLanguage));
    if (adjust) adjust(*Lingova::Config());
    Lingova::InjectDefault();
  }

  // Replaces the working copy, which stays until the packaged file's hash changes.
  static void Edit(const std::string& code, std::string_view lines) {
    // Recording the configured hash marks the edited copy as current, so the next launch keeps it
    // instead of copying the packaged file over it.
    Utility::SetHash(code, Lingova::Config()->Md5Hashes.at(code));
    WriteFileAtomically(Utility::PersistentLanguageFilePath(code), lines);
  }
};

TEST_F(LingovaTest, AFileIsCopiedOnceAndAgainWhenItsHashChanges) {
  Launch("en");
  EXPECT_EQ(Utility::TryGetHash("en"), DataUtility::Md5(Utility::PersistentLanguageFilePath("en")));
  // A line splits at its first equals sign, so the value of sum keeps its own. One character on
  // each side of the sign is dropped unseen: "tight=text" becomes key "tigh" with value "ext".
  Edit("en", "sum = 1 + 1 = 2\n= stray\nblank = \ntight=text\r\n");
  Launch("en");
  EXPECT_EQ(Lingova::Get("sum", ""), "1 + 1 = 2");
  EXPECT_EQ(Lingova::Get("tigh", ""), "ext");
  EXPECT_THAT(log, Contains(HasSubstr("Empty translation: blank = ")));
  Launch("en", [](LanguageConfig& config) { config.Md5Hashes["en"] = "newer"; });
  EXPECT_EQ(Lingova::Get("sum", "gone"), "gone");
}

TEST_F(LingovaTest, ItStartsInThePhonesLanguageOrTheDefaultAndThenRemembers) {
  for (const auto& [phone, expected] : {std::pair{"xx", "en"}, {"zh-hant", "zh-TW"}, {"zh-CN", "zh"}}) {
    runtime.reset();
    std::filesystem::remove(dataFolder / "preferences.json");
    Restart();
    Launch(phone);
    EXPECT_EQ(Lingova::ActiveLanguageCode(), expected);
  }
  EXPECT_FALSE(Lingova::Instance()->ChangeLanguageByCode("xx"));
  Lingova::Instance()->ChangeLanguageByCode("de");
  // The loop's last launch also had zh-CN. A chosen language outlasts a restart while the phone's
  // stays the same; the change to tr below overrides it.
  Launch("zh-CN");
  EXPECT_EQ(Lingova::ActiveLanguageCode(), "de");
  Launch("tr");
  EXPECT_EQ(Lingova::ActiveLanguageCode(), "tr");
}

TEST_F(LingovaTest, ALanguageWithoutAFileLeavesThePreviousOneAndViewsFollowTheNext) {
  const TemporaryFolder assets;
  std::filesystem::copy(options.assetFolder, assets.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(assets / "Languages/fr.txt");
  options.assetFolder = assets.Path();
  Launch("en", [](LanguageConfig& config) { config.SpecialFonts["th"] = {"Noto Sans Thai", FontWeight::Bold}; });
  Edit("de", "hello = Hallo");
  Edit("th", "hello = สวัสดี");
  Lingova& lingova = *Lingova::Instance();
  const Text& text = Spawn("{text: Hello, LocalizedView: {localizedTexts: {hello: self}}}").Get<Text>();

  lingova.ChangeLanguageByCode("de");
  lingova.ChangeLanguageByCode("fr");
  EXPECT_EQ(Lingova::Get("hello", ""), "Hallo");
  EXPECT_EQ(text.text, "Hallo");
  EXPECT_FALSE(Utility::TryGetHash("fr"));
  lingova.ChangeLanguageByCode("th");
  EXPECT_EQ(text.text + text.font, "สวัสดีNoto Sans Thai");
}

TEST_F(LingovaTest, AStoreIsImportedFromSheetsFallsBackAndMendsArabicPlaceholders) {
  Launch("ar");
  // The Arabic cell holds {1}/{0} in Arabic digits, which are mended, so "1" and "2" give "2/1".
  // Hebrew has the same cell but is not mended, so the caller's format gives "1-2".
  WriteFileAtomically(
      dataFolder / "sheet.tsv",
      "key\tEnglish\tKlingon\tArabic\tHebrew\nof\t{0} of {1}\tx\t{١}/{٠}\t{١}/{٠}\nok\tOK\nok\tAgain\n");
  RawDataStore store;
  // The trailing comma leaves an empty path at the end, which the import has to tolerate.
  store.importPaths = (dataFolder / "sheet.tsv").string() + ",";
  store.Import();
  EXPECT_THAT(log, testing::IsSupersetOf({"Klingon title is not a valid language.", "ok key not unique."}));

  BasicLocalizeHelper helper(store);
  helper.InitializeDefault();
  EXPECT_EQ(helper.Get("ok", ""), "OK");
  EXPECT_EQ(helper.GetFormatted("of", {"1", "2"}, "{0}-{1}"), "2/1");
  Lingova::Instance()->ChangeLanguageByCode("he");
  EXPECT_EQ(helper.GetFormatted("of", {"1", "2"}, "{0}-{1}"), "1-2");
}

}  // namespace
}  // namespace quorbit::OrteliaGames::Localization
