#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quorbit {

// Small values that outlive the process. Changes are written at the end of their frame. A key holds one kind of
// value, and reading it as another gives the fallback. Main thread only.
class Preferences {
 public:
  // A damaged file is set aside, and the store starts empty.
  Preferences();

  bool HasKey(std::string_view key) const { return entries.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes any changes now. A failure is logged and answers false; the changes then wait for the next save.
  bool Save();

 private:
  using Entry = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Entry value);
  void Load();
  void MarkChanged();

  const std::filesystem::path path;
  std::map<std::string, Entry, std::less<>> entries;
  bool unsaved = false;
  bool changedThisFrame = false;
};

}  // namespace quorbit
