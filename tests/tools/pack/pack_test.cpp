/*
 * Runs the quorbit-pack program on small content folders written for each test, and checks its
 * exit code, its messages and the files it leaves. Each test writes its sources under "content",
 * packs them into "out" beside it, and often changes a source and packs again into the same
 * folder, so that later runs meet the products of earlier ones. Mistakes are expected with the
 * file and, where there is one, the line that causes them, so moving a line in a source text here
 * changes the expected message.
 */
#include <gmock/gmock.h>

#include "tests/support/command.h"
#include "tests/support/temporary_folder.h"

namespace quorbit {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Pack, RedoesOnlyWhatChangedAndFindsMistakesThatAnotherFileCauses) {
  const TemporaryFolder folder;
  const auto pack = [&] {
    return RunProgram(Format("quorbit-pack {0}/out {1}/../node_modules {0}/content", folder.Path().string(),
                             ProgramFolder().string()));
  };
  WriteFileAtomically(folder / "content/templates/crate.yaml", "size: 10");
  // Yard names the template crate on its second line, which is the line the last run must report.
  WriteFileAtomically(folder / "content/scenes/Yard.yaml", "children:\n  Box: {use: crate}");
  const CommandResult first = pack();
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string crate = ReadFile(folder / "out/templates/crate.node");

  // A product whose source has not changed is not made again, so this mark survives.
  const std::string marked = ReadFile(folder / "out/scenes/Yard.node") + "mark";
  // The mark goes into the product and not the source, so a scene that was made again would lose
  // it.
  WriteFileAtomically(folder / "out/scenes/Yard.node", marked);
  WriteFileAtomically(folder / "content/templates/crate.yaml", "size: 20");
  EXPECT_EQ(pack().exitCode, 0);
  EXPECT_NE(ReadFile(folder / "out/templates/crate.node"), crate);
  // Yard uses crate, yet a new size in crate does not remake it: the scene's product does not
  // depend on what the template holds.
  EXPECT_EQ(ReadFile(folder / "out/scenes/Yard.node"), marked);

  // Yard.yaml itself stays as it was, but its template is gone. The packer must therefore check
  // references in unchanged files too, and it reports this and the unknown config in one run.
  std::filesystem::remove(folder / "content/templates/crate.yaml");
  WriteFileAtomically(folder / "content/config/Unheard.yaml", "a: 1");
  const CommandResult last = pack();
  EXPECT_EQ(last.exitCode, 1);
  EXPECT_THAT(last.output, HasSubstr("Yard.yaml:2: expected the name of a template, found \"crate\""));
  EXPECT_THAT(last.output, HasSubstr("Unheard.yaml:1: expected Unheard to be a registered kind of asset"));
}

TEST(Pack, ShipsOnlyThePicturesInUseAndNamesTheUnknownAndTheDamaged) {
  const TemporaryFolder folder;
  // Each call replaces the scene, and with it the set of pictures in use, while the art folder
  // stays the same.
  const auto pack = [&](std::string_view scene) {
    WriteFileAtomically(folder / "content/scenes/Yard.yaml", scene);
    return RunProgram(Format("quorbit-pack {0}/out {1}/../node_modules {0}/content", folder.Path().string(),
                             ProgramFolder().string()));
  };
  const std::string ownSun = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'/>";
  WriteFileAtomically(folder / "content/art/sun.svg", ownSun);
  WriteFileAtomically(folder / "content/art/torn.png", "torn");
  // The content folder has no cloud, so the packer has to find that picture elsewhere. The empty
  // output also shows that a damaged picture nobody uses is passed over in silence.
  EXPECT_EQ(pack("children: {A: {art: sun}, B: {art: cloud}}").output, "");
  EXPECT_EQ(ReadFile(folder / "out/art/sun"), ownSun);
  EXPECT_TRUE(std::filesystem::exists(folder / "out/art/cloud"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out/art/torn"));

  const CommandResult wrong = pack("children:\n  A: {art: torn}\n  B: {art: clowd}");
  EXPECT_THAT(wrong.output, HasSubstr("Yard.yaml:3: there is no picture \"clowd\""));
  EXPECT_THAT(wrong.output, HasSubstr("torn.png: the picture is not"));
}

TEST(Pack, NamesATextKeyThatEnglishLacks) {
  const TemporaryFolder folder;
  WriteFileAtomically(folder / "content/languages/English.txt", "Play = Play");
  WriteFileAtomically(folder / "content/scenes/Yard.yaml",
                      "children:\n  A: {Text: {}, textKey: Play}\n  B: {Text: {}, textKey: Plya}");
  const CommandResult result = RunProgram(
      Format("quorbit-pack {0}/out {1}/../node_modules {0}/content", folder.Path().string(), ProgramFolder().string()));
  EXPECT_THAT(result.output, HasSubstr("Yard.yaml:3: there is no text \"Plya\""));
  // The quotes matter: they look for Play as a key named in a message, and A's key is in
  // English.txt.
  EXPECT_THAT(result.output, testing::Not(HasSubstr("\"Play\"")));
}

// What a content folder with a level order needs beside its levels: the game's configuration, and English with
// these other languages (lines of the language list).
void WriteGameConfiguration(const TemporaryFolder& folder, std::string_view otherLanguages) {
  WriteFileAtomically(folder / "content/config/AppConfig.yaml", "totalLevelCount: 0");
  WriteFileAtomically(folder / "content/config/deployment.yaml", "asset: Deployment\nstorePassPhrase: pass");
  // Format turns the doubled braces into single ones. The other languages are put in as a value,
  // so callers write theirs with single braces, indented by four spaces and ended with a line
  // break.
  WriteFileAtomically(folder / "content/config/GameLanguageConfig.yaml",
                      Format("Translate:\n  Languages:\n"
                             "    - {{Name: English, Original: English, StoragePath: GameLanguages/English.txt}}\n{0}",
                             otherLanguages));
}

// A language translates every text of English.txt and of the levels, with the same places for values, and has
// no text of its own.
TEST(Pack, NamesATranslationsUnknownKeysBrokenPlacesAndMissingTexts) {
  const TemporaryFolder folder;
  WriteFileAtomically(folder / "content/templates/level.yaml",
                      "params: {question: \"\", hint: \"\", compliment: \"\"}");
  // The level's number makes the keys of its texts: question, hint and compliment of level 7 are
  // translated as Q7, H7 and C7.
  WriteFileAtomically(folder / "content/levels/7.yaml", "# A level.\nuse: level\nquestion: Q\nhint: H\ncompliment: C");
  WriteFileAtomically(folder / "content/config/LevelOrder.yaml", "questions: [7]");
  WriteGameConfiguration(folder, "    - {Name: German, Original: Deutsch, StoragePath: GameLanguages/German.txt}\n");
  WriteFileAtomically(folder / "content/languages/English.txt", "Play = Play\nWon = Level {0} won");
  const auto pack = [&](std::string_view german) {
    WriteFileAtomically(folder / "content/languages/German.txt", german);
    return RunProgram(Format("quorbit-pack {0}/out {1}/../node_modules {0}/content", folder.Path().string(),
                             ProgramFolder().string()));
  };

  // Each text has one kind of mistake. The third has as many places as English but {1} for {0}, so
  // counting them is not enough. Missing texts have no line to point at and come as one sorted
  // list.
  for (const auto& [german, mistake] : {
           std::pair{"Play = Spielen\nWon = Level {0} gewonnen\nQ7 = Frage\nQ8 = Keine\nH7 = Tipp\nC7 = Lob",
                     "German.txt:4: \"Q8\" is neither in English.txt nor a level's"},
           std::pair{"Play = Spielen\nWon = Gewonnen\nQ7 = Frage\nH7 = Tipp\nC7 = Lob",
                     "German.txt:2: \"Won\" should have the places {0} of English"},
           std::pair{"Play = Spielen\nWon = {1} gewonnen\nQ7 = Frage\nH7 = Tipp\nC7 = Lob",
                     "German.txt:2: \"Won\" should have the places {0} of English"},
           std::pair{"Play = Spielen\nWon = Level {0} gewonnen\nQ7 = Frage", "2 texts are not translated: C7, H7"},
       }) {
    const CommandResult wrong = pack(german);
    EXPECT_EQ(wrong.exitCode, 1) << german;
    EXPECT_THAT(wrong.output, HasSubstr(mistake)) << german;
  }

  const std::string german = "Play = Spielen\nWon = Level {0} gewonnen\nQ7 = Frage\nH7 = Tipp\nC7 = Lob";
  const CommandResult right = pack(german);
  EXPECT_EQ(right.exitCode, 0) << right.output;
  // The source lies in content/languages, but the product goes to the StoragePath of the language
  // list, byte for byte.
  EXPECT_EQ(ReadFile(folder / "out/GameLanguages/German.txt"), german);
}

// Each level says its idea, asks briefly and in words of its own, and looks and plays unlike the level before it;
// the catalogue lists the levels in play order.
TEST(Pack, NamesLevelsThatAreNotTheirOwnAndCataloguesThem) {
  const TemporaryFolder folder;
  WriteFileAtomically(folder / "content/templates/level.yaml",
                      "params: {question: \"\", hint: \"\", compliment: \"\", backdrop: park, solution: []}");
  WriteGameConfiguration(folder, "");
  WriteFileAtomically(folder / "content/languages/English.txt", "Play = Play");
  // Level 5 is left out of the order on purpose: its question is still checked, but it has no
  // place in the catalogue.
  WriteFileAtomically(folder / "content/config/LevelOrder.yaml", "questions: [1, 2, 3, 4]");
  const auto level = [&](int number, std::string_view text) {
    WriteFileAtomically(folder / Format("content/levels/{0}.yaml", number), text);
  };
  // This level sets no backdrop, so the catalogue shows the template's park. The bar in its idea
  // would end a table cell and must come out escaped, and the wait is not listed as a gesture.
  level(1,
        "# The box | not the ball.\nuse: level\nquestion: Which box?\nhint: H1\ncompliment: C1\n"
        "solution: [tap Box, wait 1, drag Box by 1 0]");
  level(2, "use: level\nbackdrop: snow\nquestion: Q2\nhint: H2\ncompliment: C2\nsolution: [drag A to B]");
  // The first gesture is looked for past the wait, and press, move and release together count as a
  // drag, so this level begins as level 2 does.
  level(3,
        "# Three.\nuse: level\nbackdrop: snow\nquestion: Q3\nhint: H3\ncompliment: C3\n"
        "solution: [wait 1, press A, move by 1 0, release]");
  // The question differs from level 1's in its capital and a blank at the end, and still counts as
  // the same.
  level(4,
        "# Four.\n# More.\nuse: level\nbackdrop: room\nquestion: which box? \nhint: H4\ncompliment: C4\nsolution: [tap "
        "X]");
  // Blanks cut this question into 16 pieces, but the dash is no word, which leaves the 15 of the
  // message.
  level(5,
        "# Five.\nuse: level\nquestion: one two three four five six seven eight nine ten eleven twelve "
        "thirteen — fourteen fifteen\nhint: H5\ncompliment: C5");
  const CommandResult packed = RunProgram(
      Format("quorbit-pack {0}/out {1}/../node_modules {0}/content", folder.Path().string(), ProgramFolder().string()));
  EXPECT_EQ(packed.exitCode, 1);
  for (const std::string_view mistake : {
           "levels/2.yaml:1: a level opens with a comment of one line that says its idea",
           "levels/3.yaml:3: level 3 has the backdrop snow of level 2 before it (question 2)",
           "levels/3.yaml:7: level 3 begins with a drag, as level 2 before it does (question 2)",
           "levels/4.yaml:2: a level's idea is said on its first line alone",
           "levels/4.yaml:5: the question \"which box?\" is said already at",
           "levels/5.yaml:3: a question has at most 14 words, and this one has 15",
       }) {
    EXPECT_THAT(packed.output, HasSubstr(mistake));
  }
  // Level 4 follows level 3 in neither its setting nor its first gesture.
  EXPECT_THAT(packed.output, Not(HasSubstr("level 4 ")));
  // The catalogue is written beside the out folder, even though this run ends with exit code 1.
  const std::string catalogue = ReadFile(folder / "out.riddles.md");
  EXPECT_THAT(catalogue, HasSubstr("| 1 | 1 | Which box? | The box \\| not the ball. | tap, drag | park |\n"
                                   "| 2 | 2 | Q2 |  | drag | snow |\n"
                                   "| 3 | 3 | Q3 | Three. | drag | snow |\n"));
  EXPECT_THAT(catalogue, Not(HasSubstr("Five.")));
}

}  // namespace
}  // namespace quorbit
