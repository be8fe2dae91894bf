#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/future.h"
#include "engine/core/reflection.h"

namespace quorbit::OrteliaGames::StorixModule {

enum class StorixError { Unknown, CorruptedFile };
using StorixErrorHandler = std::function<void(StorixError)>;

// An enciphered dictionary, kept in a file or in an entry of the preferences, and written whole at every save.
//
// It holds scalars, texts, and whatever StoredTypes knows (engine/serial/stored_types.h); anything else fails the
// save. Values are copied in and out. Set and get a std::shared_ptr to share a record with the store instead, so that
// every save writes it as it then is.
//
// A store that cannot be read back starts empty and reports CorruptedFile; its bytes are kept in the data folder as
// "<name>.damaged". Main thread only, except that an asynchronous loader reports on the worker.
class Storix {
 public:
  using Dictionary = std::map<std::string, Value>;
  using Ptr = std::shared_ptr<Storix>;

  // A file that exists and cannot be read throws, or fails the future.
  static Ptr PersistentPath(std::string id, StorixErrorHandler onError = {}, bool autoSave = false);
  static Ptr Preferences(std::string id, StorixErrorHandler onError = {}, bool autoSave = false);
  static Future<Ptr> PersistentPathAsync(std::string id, StorixErrorHandler onError = {}, bool autoSave = false);
  static Future<Ptr> PreferencesAsync(std::string id, StorixErrorHandler onError = {}, bool autoSave = false);

  virtual ~Storix() = default;

  bool Has(const std::string& key) const { return storedValues.contains(key); }

  // Throws an Error when the key holds another type.
  template <class T>
  T Get(const std::string& key, T defaultValue = {}) {
    CopyOut(key, defaultValue);
    return defaultValue;
  }

  void Set(const std::string& key, Value value);

  // A failure is logged, and leaves what was stored before.
  virtual void Save() = 0;

  StorixErrorHandler ErrorCallback;
  bool autoSave = false;
  Dictionary storedValues;
  const std::string id;

 protected:
  // How the bytes are kept.
  enum class Encoding { Raw, Base64 };

  Storix(std::string id, std::filesystem::path namesake, Encoding encoding);

  // No bytes after a failure, which it reports.
  std::string ToEncryptedBytes();
  // Throws while unreadable bytes have no copy, so that a save cannot destroy them.
  void KeepUnreadableBytes();

  // The file of the store, or the one after which its damaged copy is named.
  const std::filesystem::path path;

 private:
  static Future<Ptr> LoadAsync(Ptr store, std::function<std::string()> read);

  void Load(std::string stored);
  static Dictionary FromDecryptedBytes(std::string_view stored);
  void CopyOut(const std::string& key, ValueRef target);

  const Encoding encoding;
  std::string unreadable;
};

// Kept in the file "<id>.storix" of the data folder.
class StorixPersistentPath : public Storix {
 public:
  explicit StorixPersistentPath(const std::string& id);
  void Save() override;
};

// Kept as Base64 text in the preferences, under its id.
class StorixPreferences : public Storix {
 public:
  explicit StorixPreferences(const std::string& id);
  void Save() override;
};

}  // namespace quorbit::OrteliaGames::StorixModule
