/*
 * Indexes the content folders by relative name, ships files into the output folder, and skips work
 * whose inputs have not changed. The stamps of the last run are loaded by the constructor,
 * compared in Produce and replaced in Finish, so Finish has to come last. Shipped paths gather in
 * one set, which decides what counts as a leftover. Mistakes gather in another, so one run can
 * report many.
 */
#include "tools/pack/packer.h"

#include <fstream>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStampFile = ".stamps";

// Holds the path as well as the time, as in "content/art/a.svg@123;", so a source that now comes
// from another content folder counts as changed even if the times agree.
std::string StampOf(const fs::path& file) {
  return Format("{0}@{1};", file.string(), fs::last_write_time(file).time_since_epoch().count());
}

}  // namespace

Packer::Packer(fs::path outputFolder, fs::path modules, const std::vector<fs::path>& content)
    : output(std::move(outputFolder)), npmModules(std::move(modules)) {
  for (const fs::path& folder : content) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) sources[entry.path().lexically_relative(folder).string()] = entry.path();
    }
  }
  fs::create_directories(output);
  // Taken away until the run ends, so that an interrupted run is done again in full.
  if (const auto text = ReadFileIfExists(output / kStampFile)) ReadJson(*text, oldStamps);
  fs::remove(output / kStampFile);
}

std::map<std::string, fs::path> Packer::Sources(std::string_view folder, std::string_view extension) const {
  std::map<std::string, fs::path> found;
  for (const auto& [name, path] : sources) {
    if (!name.starts_with(folder) || !name.ends_with(extension)) continue;
    // With "art/" and ".svg", "art/sea/fish.svg" is found as "sea/fish". The map sorts names as
    // text, so "10" comes before "2".
    found[name.substr(folder.size(), name.size() - folder.size() - extension.size())] = path;
  }
  return found;
}

void Packer::Produce(const std::string& name, const std::vector<fs::path>& inputs,
                     const std::function<std::string()>& make) {
  // On Linux this link leads to the running program, so rebuilding the packer changes the stamps.
  std::string stamp = StampOf("/proc/self/exe");
  for (const fs::path& input : inputs) stamp += StampOf(input);
  // A name without an old stamp reads as empty text, which never equals a stamp. If `make` throws,
  // no new stamp is recorded, and the next run tries again.
  if (oldStamps[name] != stamp || !fs::exists(output / name)) Write(name, make());
  shipped.insert(output / name);
  stamps[name] = stamp;
}

void Packer::Copy(const std::string& name, const fs::path& source) {
  Produce(name, {source}, [&] { return ReadFile(source); });
}

void Packer::Write(const std::string& name, std::string_view bytes) {
  const fs::path path = PathInside(output, name);
  shipped.insert(path);
  if (ReadFileIfExists(path) == bytes) return;
  // Build products can be made again, so they are spared the cost of an atomic write.
  fs::create_directories(path.parent_path());
  // The flush comes before the test, so that an error in writing out buffered bytes is noticed
  // too.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw Error("cannot write {0}", path.string());
}

void Packer::NoteUse(std::string_view category, const Node& name) {
  // An existing entry is kept, so a name stays with the first place noted for it.
  uses[std::string(category)].emplace(name.text, name.where);
}

const std::map<std::string, SourceLine>& Packer::Uses(std::string_view category) {
  // Recorded even if nothing uses the category. The next line may then create an empty entry,
  // which Finish must skip because it reads the first name of those it reports.
  checkedCategories.emplace(category);
  return uses[std::string(category)];
}

void Packer::Attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    mistakes.insert(error.what());
  }
}

void Packer::RemoveLeftovers(const std::function<bool(const fs::path&)>& isCandidate) {
  // Collected first, so that nothing is deleted while the folder is being walked.
  std::vector<fs::path> leftovers;
  for (const auto& entry : fs::recursive_directory_iterator(output)) {
    if (entry.is_regular_file() && !shipped.contains(entry.path()) && isCandidate(entry.path()))
      leftovers.push_back(entry);
  }
  for (const fs::path& path : leftovers) fs::remove(path);
}

std::set<std::string> Packer::Finish() {
  for (const auto& [category, names] : uses) {
    if (checkedCategories.contains(category)) continue;
    mistakes.insert(Format("{0}: no step packs a {1}", names.begin()->second, category));
  }
  // After a mistake, a file may be absent from `shipped` only because its step failed, so old
  // files stay. The stamp file is written after this, or it would be removed as a leftover.
  if (mistakes.empty()) RemoveLeftovers([](const fs::path&) { return true; });
  WriteFileAtomically(output / kStampFile, ToJson(stamps));
  return mistakes;
}

}  // namespace quorbit
