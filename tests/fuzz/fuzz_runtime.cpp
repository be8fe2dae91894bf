/*
 * Gives the fuzz targets one runtime for the whole process, built on first use, with its data in a
 * temporary folder that is deleted at exit.
 */
#include "tests/fuzz/fuzz_runtime.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/wiring.h"
#include "engine/core/error.h"

namespace quorbit::fuzz {
namespace {

struct Run {
  Run() {
    // mkdtemp overwrites the X's in place, so the string must be modifiable.
    std::string pattern = std::filesystem::temp_directory_path() / "quorbit-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder");
    folder = pattern;
    runtime = std::make_unique<Runtime>(RuntimeOptions{
        .dataFolder = folder / "data", .assetFolder = QUORBIT_FUZZ_ASSETS, .seed = 1, .logLevel = Severity::Error});
    The<EngineLog>().SetSink([](Severity, std::string_view) {});
    // The deployment, the settings and the stored records are all named in files.
    RegisterContentTypes();
  }
  ~Run() {
    // The runtime goes before the folder that holds its data. With an error code, remove_all
    // reports a failure there instead of throwing from a destructor.
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder;
  std::unique_ptr<Runtime> runtime;
};

Run& TheRun() {
  static Run run;
  return run;
}

}  // namespace

Runtime& TheRuntime() { return *TheRun().runtime; }

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path data = TheRun().folder / "data";
  return data;
}

}  // namespace quorbit::fuzz
