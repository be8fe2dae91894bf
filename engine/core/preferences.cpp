/*
 * Keeps small typed values in memory and mirrors them to one JSON file. The constructor loads that
 * file and subscribes to the Store phase, where a frame with changes leads to one Save, however
 * many values were set. Set and the deletions report through MarkChanged, which raises two flags:
 * unsaved stays up until a write succeeds, while changedThisFrame lasts only until the next Store
 * phase.
 */
#include "engine/core/preferences.h"

#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"

namespace quorbit {
namespace {

// One map for each type, so that an int 1 and a float 1 come back from JSON as what they were.
struct PreferencesFile {
  static void Describe(Type<PreferencesFile>& type) {
    type.Field("ints", &PreferencesFile::ints)
        .Field("floats", &PreferencesFile::floats)
        .Field("strings", &PreferencesFile::strings);
  }

  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
};

}  // namespace

Preferences::Preferences() : path(The<DataFolder>().Path("preferences.json")) {
  Load();
  Runtime::Current().On(Phase::Store).Subscribe([this] {
    // The flag is cleared whether or not the write succeeds, so a failed save is not repeated
    // every frame but waits for another change or an explicit Save.
    if (std::exchange(changedThisFrame, false)) Save();
  });
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = entries.find(key);
  const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Entry value) {
  const auto [entry, added] = entries.try_emplace(std::string(key));
  // A new entry starts as the int 0, so without the test of added a first SetInt of 0 would look
  // unchanged and not be written.
  if (added || entry->second != value) MarkChanged();
  entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  if (entries.erase(std::string(key))) MarkChanged();
}

void Preferences::DeleteAll() {
  entries.clear();
  MarkChanged();
}

void Preferences::MarkChanged() { unsaved = changedThisFrame = true; }

bool Preferences::Save() {
  if (!unsaved) return true;
  PreferencesFile file;
  for (const auto& [key, entry] : entries) {
    if (const auto* value = std::get_if<int>(&entry)) file.ints[key] = *value;
    if (const auto* value = std::get_if<float>(&entry)) file.floats[key] = *value;
    if (const auto* value = std::get_if<std::string>(&entry)) file.strings[key] = *value;
  }
  try {
    WriteFileAtomically(path, ToJson(file));
    unsaved = false;
  } catch (const Error& error) {
    LogError("The preferences were not saved: {0}", error.what());
  }
  return !unsaved;
}

void Preferences::Load() {
  const auto bytes = ReadFileIfExists(path);
  if (!bytes) return;
  try {
    PreferencesFile file;
    NodeReader().Read(ParseJson(*bytes), file);
    // Nothing is inserted until the whole file has been read. A key found in several maps keeps
    // its first value: int before float before string.
    entries.insert(file.ints.begin(), file.ints.end());
    entries.insert(file.floats.begin(), file.floats.end());
    entries.insert(file.strings.begin(), file.strings.end());
  } catch (const Error& error) {
    LogWarning("The preferences are damaged ({0}) and were kept as {1}", error.what(),
               KeepDamagedCopy(path, *bytes).string());
  }
}

}  // namespace quorbit
