// Replays a fuzz target's corpus, so that ordinary builds keep each target building and its seeds passing.
//   fuzz-NAME FOLDER_OR_FILE...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_runtime.h"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (std::filesystem::is_directory(argv[i])) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else {
      // A path that is not a folder is taken as it stands; a missing file only shows up when it is
      // opened below.
      inputs.emplace_back(argv[i]);
    }
  }
  // Folder iteration has no specified order, so sorting makes every run replay in the same one.
  std::ranges::sort(inputs);
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 1;
  }
  for (const auto& path : inputs) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The iterators read the buffer directly and leave the stream's flags alone, so this catches a
    // file that did not open.
    if (!file.good() && !file.eof()) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    // Nothing here catches, so an exception that leaves the target ends the program before the
    // count is printed.
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("replayed %zu inputs\n", inputs.size());
  return 0;
}
