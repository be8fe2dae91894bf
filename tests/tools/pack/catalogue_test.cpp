#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text_utilities.h"
#include "tests/support/command.h"

namespace quorbit {
namespace {

// The rows of the first table of a Markdown text.
std::string FirstTable(std::string_view text) {
  std::string table;
  for (const std::string& line : Split(text, '\n')) {
    if (line.starts_with('|')) {
      table += line + "\n";
    } else if (!table.empty()) {
      break;
    }
  }
  return table;
}

// docs/riddles.md lists the levels as the packer last found them; scripts/catalogue brings it up to date.
TEST(Catalogue, TheRiddlesDocumentListsEveryLevelAsItIsNow) {
  const std::string written = FirstTable(ReadFile(ProgramFolder() / "test-assets.riddles.md"));
  ASSERT_THAT(written, testing::HasSubstr("| 1 | 1 |"));
  EXPECT_EQ(FirstTable(ReadFile(QUORBIT_RIDDLES_DOCUMENT)), written)
      << "docs/riddles.md is not up to date: run scripts/catalogue";
}

}  // namespace
}  // namespace quorbit
