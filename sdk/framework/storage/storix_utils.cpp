/*
 * Reads store bytes from disk, on the calling thread or a worker, names store files and decodes a
 * store for display.
 */
#include "sdk/framework/storage/storix_utils.h"

#include "engine/core/data_folder.h"
#include "engine/core/worker.h"
#include "engine/crypto/crypto.h"
#include "sdk/framework/storage/encryptor.h"

namespace quorbit::OrteliaGames::StorixModule {

std::string StorixUtils::ReadFromDisk(const std::filesystem::path& path) { return ReadFileIfExists(path).value_or(""); }

Future<std::string> StorixUtils::ReadFromDiskAsync(std::filesystem::path path) {
  // The closure owns the path, so the read does not depend on anything of the caller's.
  const auto read = [path = std::move(path)] { return ReadFromDisk(path); };
  return OnWorker(read);
}

std::filesystem::path StorixUtils::GetPersistentPath(std::string_view id) {
  return The<DataFolder>().Path(Format("{0}.storix", id));
}

Node ViewStore(std::string_view stored) {
  // The random bytes that begin a file never pass for Base64.
  const std::optional<std::string> decoded = FromBase64(stored);
  // `decoded` is a named local so that its text outlives the view passed to Decrypt.
  return ViewNrbf(Encryptor::Decrypt(decoded ? *decoded : stored));
}

}  // namespace quorbit::OrteliaGames::StorixModule
