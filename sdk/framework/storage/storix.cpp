/*
 * Loads, holds and writes back enciphered key-value stores. A factory builds a store, reads its
 * text from a file or a preferences entry and hands any non-empty text to Load, which undoes
 * Base64 where it was used, decrypts and deserializes into storedValues. Saving runs the other way
 * through ToEncryptedBytes, and the subclasses decide where the bytes go and in which encoding.
 * Text that cannot be decoded waits in `unreadable` until a copy of it exists, and both Save
 * methods insist on that copy before they overwrite anything.
 */
#include "sdk/framework/storage/storix.h"

#include "engine/core/data_folder.h"
#include "engine/core/preferences.h"
#include "engine/core/worker.h"
#include "engine/crypto/crypto.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"
#include "sdk/framework/storage/encryptor.h"
#include "sdk/framework/storage/storix_utils.h"

namespace quorbit::OrteliaGames::StorixModule {
namespace {

// Nothing is read yet, so the error handler is in place before Load can report through it.
template <class Variant>
Storix::Ptr MakeStore(const std::string& id, StorixErrorHandler onError, bool autoSave) {
  // Settled here, on the main thread, and where a broken setting cannot pass for a damaged store.
  Encryptor::KEY_PHRASE();
  const auto store = std::make_shared<Variant>(id);
  store->ErrorCallback = std::move(onError);
  store->autoSave = autoSave;
  return store;
}

// Null unless the type is an optional.
const OptionalType* AsOptional(const ValueType& type) {
  return type.GetKind() == Kind::Optional ? &type.As<OptionalType>() : nullptr;
}

}  // namespace

Storix::Storix(std::string id, std::filesystem::path namesake, Encoding encoding)
    : id(std::move(id)), path(std::move(namesake)), encoding(encoding) {}

Storix::Ptr Storix::PersistentPath(std::string id, StorixErrorHandler onError, bool autoSave) {
  const Ptr store = MakeStore<StorixPersistentPath>(id, std::move(onError), autoSave);
  std::string stored = StorixUtils::ReadFromDisk(store->path);
  LogInfo("Storix> Path: {0}", store->path.string());
  // A missing file and an empty one look the same here: the store stays empty and no error is
  // reported.
  if (!stored.empty()) store->Load(std::move(stored));
  return store;
}

Storix::Ptr Storix::Preferences(std::string id, StorixErrorHandler onError, bool autoSave) {
  const Ptr store = MakeStore<StorixPreferences>(id, std::move(onError), autoSave);
  if (std::string stored = The<quorbit::Preferences>().GetString(id); !stored.empty()) {
    store->Load(std::move(stored));
  } else {
    LogInfo("Storix : No save file found. Creating new one.");
  }
  return store;
}

Future<Storix::Ptr> Storix::PersistentPathAsync(std::string id, StorixErrorHandler onError, bool autoSave) {
  const Ptr store = MakeStore<StorixPersistentPath>(id, std::move(onError), autoSave);
  LogInfo("{0}", store->path.string());
  return LoadAsync(store, [path = store->path] { return StorixUtils::ReadFromDisk(path); });
}

Future<Storix::Ptr> Storix::PreferencesAsync(std::string id, StorixErrorHandler onError, bool autoSave) {
  // The entry is read while the arguments are built, on the calling thread. The worker gets only
  // the captured text.
  return LoadAsync(MakeStore<StorixPreferences>(id, std::move(onError), autoSave),
                   [stored = The<quorbit::Preferences>().GetString(id)] { return stored; });
}

Future<Storix::Ptr> Storix::LoadAsync(Ptr store, std::function<std::string()> read) {
  const auto loadIfPresent = [&loading = *store, read = std::move(read)] {
    std::string stored = read();
    if (stored.empty()) return false;
    loading.Load(std::move(stored));
    return true;
  };
  // The callback keeps the store alive meanwhile, and on the main thread.
  const Promise<Ptr> promise;
  // An exception from the read comes out of Get and rejects the promise. Damaged text does not:
  // Load deals with it itself, and the promise still resolves, with an empty store.
  OnWorker(loadIfPresent).Then([promise, store](const Future<bool>& present) {
    try {
      if (present.Get()) return promise.Resolve(store);
    } catch (...) {
      return promise.Reject(std::current_exception());
    }
    // Having nothing stored is a success too. The promise resolves with the empty store once the
    // dispatched log message has run.
    MainThreadDispatcher::EnqueueAsync([] {
      LogInfo("Storix> No save file found. Creating new one.");
    }).Then([promise, store](const Future<>&) { promise.Resolve(store); });
  });
  return promise.GetFuture();
}

void Storix::Load(std::string stored) {
  try {
    // Raw text becomes a filled optional as it stands, so the null check below can only fail for
    // Base64.
    const auto bytes = encoding == Encoding::Base64 ? FromBase64(stored) : stored;
    if (!bytes) throw Error("the text is not Base64");
    // Assigned only after decryption and deserialization have both succeeded, so a failure leaves
    // no half-read dictionary.
    storedValues = FromDecryptedBytes(*bytes);
    return;
  } catch (const std::exception& error) {
    LogError("Error raised at deserialization process {0}", error.what());
  }
  // Kept in its stored form, so the damaged copy of a preferences entry is still Base64 text.
  unreadable = std::move(stored);
  try {
    // A failure here is not final: `unreadable` stays filled, and the next Save tries the copy
    // again.
    KeepUnreadableBytes();
  } catch (const Error& error) {
    LogError("The damaged store {0} could not be copied aside: {1}", id, error.what());
  }
  if (ErrorCallback) ErrorCallback(StorixError::CorruptedFile);
}

Storix::Dictionary Storix::FromDecryptedBytes(std::string_view stored) {
  return StorixUtils::Deserialize<Dictionary>(Encryptor::Decrypt(stored));
}

// The empty string is the sign of failure on which both Save methods return before touching the
// old data. The handler gets CorruptedFile here just as it does from Load.
std::string Storix::ToEncryptedBytes() {
  try {
    return Encryptor::Encrypt(StorixUtils::Serialize(storedValues));
  } catch (const std::exception& error) {
    LogError("Error raised at serialization process {0}", error.what());
  }
  if (ErrorCallback) ErrorCallback(StorixError::CorruptedFile);
  return {};
}

void Storix::KeepUnreadableBytes() {
  // The copy comes before the clearing. If it throws, the bytes stay in memory and the caller's
  // write is skipped; once it has succeeded, later saves pass straight through.
  if (!unreadable.empty()) KeepDamagedCopy(path, unreadable);
  unreadable.clear();
}

void Storix::Set(const std::string& key, Value value) {
  // Replaces whatever the key held, even a value of another type.
  storedValues[key] = std::move(value);
  if (autoSave) Save();
}

// A pointer to a record is stored as the record, so either may be asked for whichever was set.
void Storix::CopyOut(const std::string& key, ValueRef target) {
  const auto found = storedValues.find(key);
  // The target still holds the caller's default, which Get then returns.
  if (found == storedValues.end()) return;
  Value& stored = found->second;
  // This settles the plain case. What follows handles empty values and a stored type that differs
  // from the wanted one.
  if (stored.CopyTo(target)) return;

  const OptionalType* holder = stored.IsEmpty() ? nullptr : AsOptional(*stored.GetType());
  void* held = holder ? holder->Get(stored.Ref().data) : nullptr;
  // A key that exists but holds nothing overrides the caller's default. Get<int>("lives", 5) gives
  // 5 when the key is missing, but the default of int when it holds a null pointer to an int.
  if (stored.IsEmpty() || (holder && !held)) {
    Value::DefaultOf(*target.type).CopyTo(target);
  } else if (holder && &holder->Element() == target.type) {
    // A pointer is stored and the record is wanted: the caller gets a copy of the record, not a
    // share in it.
    target.type->Copy(target.data, held);
  } else if (const OptionalType* wanted = AsOptional(*target.type); wanted && &wanted->Element() == stored.GetType()) {
    // The record is stored and a pointer is wanted, as after a load. The target gets a new record
    // filled from the stored one, and the entry is then replaced by that pointer, so the caller's
    // later changes reach the next save.
    stored.CopyTo({wanted->Emplace(target.data), wanted->Element()});
    stored = Value::CopyOf(target);
  } else {
    throw Error("\"{0}\" in the store {1} is a {2}, not a {3}", key, id, stored.GetType()->Name(), target.type->Name());
  }
}

StorixPersistentPath::StorixPersistentPath(const std::string& id)
    : Storix(id, StorixUtils::GetPersistentPath(id), Encoding::Raw) {}

void StorixPersistentPath::Save() {
  const std::string bytes = ToEncryptedBytes();
  if (bytes.empty()) return;
  try {
    KeepUnreadableBytes();
    WriteFileAtomically(path, bytes);
  } catch (const Error& error) {
    LogError("StorixPersistentPath.Save() operation raised an error. {0}", error.what());
  }
}

StorixPreferences::StorixPreferences(const std::string& id)
    : Storix(id, The<DataFolder>().Path(id), Encoding::Base64) {}

void StorixPreferences::Save() {
  const std::string bytes = ToEncryptedBytes();
  if (bytes.empty()) return;
  try {
    KeepUnreadableBytes();
    auto& preferences = The<quorbit::Preferences>();
    // Encrypted bytes can take any value, so they enter the text entry as Base64, which Load
    // undoes.
    preferences.SetString(id, ToBase64(bytes));
    preferences.Save();
  } catch (const Error& error) {
    LogError("StorixPreferences.Save() operation raised an error. {0}", error.what());
  }
}

}  // namespace quorbit::OrteliaGames::StorixModule
