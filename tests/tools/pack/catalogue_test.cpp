#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text_utilities.h"
#include "tests/support/command.h"

namespace quorbit {
namespace {

// The rows of each table of a Markdown text, in order.
std::vector<std::string> Tables(std::string_view text) {
  std::vector<std::string> tables;
  bool inTable = false;
  for (const std::string& line : Split(text, '\n')) {
    if (line.starts_with('|') && !inTable) tables.emplace_back();
    inTable = line.starts_with('|');
    if (inTable) tables.back() += line + "\n";
  }
  return tables;
}

// docs/riddles.md lists the levels, and then the bonus levels, as the packer last found them; scripts/catalogue
// brings it up to date.
TEST(Catalogue, TheRiddlesDocumentListsEveryLevelAsItIsNow) {
  const std::vector<std::string> written = Tables(ReadFile(ProgramFolder() / "test-assets.riddles.md"));
  ASSERT_EQ(written.size(), 2u);
  ASSERT_THAT(written[0], testing::HasSubstr("| 1 | 1 |"));
  ASSERT_THAT(written[1], testing::HasSubstr("| 1 | BL_3002 |"));
  const std::vector<std::string> documented = Tables(ReadFile(QUORBIT_RIDDLES_DOCUMENT));
  ASSERT_GE(documented.size(), 2u);
  EXPECT_EQ(documented[0], written[0]) << "docs/riddles.md is not up to date: run scripts/catalogue";
  EXPECT_EQ(documented[1], written[1])
      << "the bonus levels in docs/riddles.md are not up to date: run scripts/catalogue";
}

}  // namespace
}  // namespace quorbit
