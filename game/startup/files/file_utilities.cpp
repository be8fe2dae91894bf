/*
 * Turns relative names into full paths below the data folder and does file work on them: reading,
 * atomic writing, copying, digesting and decoding pictures. Most operations pass through the path
 * helpers at the top, then through the engine's whole-file read and write calls, so content
 * travels as one string in memory. Password files add two layers, cipher and then Base64, which
 * loading undoes in reverse. The functions hold no state of their own between calls. The two
 * coroutines hand their disk work to the worker and await it.
 */
#include "game/startup/files/file_utilities.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/asset_folder.h"
#include "engine/core/data_folder.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/worker.h"
#include "engine/crypto/crypto.h"
#include "engine/render/bitmap_codec.h"
#include "engine/serial/nrbf.h"
#include "game/startup/app_constants.h"
#include "game/startup/config/game_language_config.h"
#include "game/startup/files/encryption_helper.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

// The salt of every file that a password protects. Such files can only be read with it, so it never changes.
constexpr std::string_view kFileSalt = "QuorbitFileSalt";

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kMetaExtension = ".meta";
constexpr std::string_view kLanguageFilePattern = "{0}/{1}.txt";
constexpr int kCopiesDone = 100;

// What a file name may not hold on this platform.
constexpr std::string_view kInvalidFileNameCharacters{"\0/", 2};

// The relative branch goes through GetWritablePath, which refuses a path that leads out of the
// data folder; the absolute branch checks nothing.
fs::path Resolve(const fs::path& path, bool absolute) {
  return absolute ? path : FileUtilities::GetWritablePath(path.string());
}

// A folder or file given as a full path, or else below the data folder.
fs::path ResolveFull(const fs::path& path) { return Resolve(path, path.is_absolute()); }

// An asset's name, or its full path, which must lie inside the assets.
fs::path AssetLocation(std::string_view location) {
  if (location.starts_with(kFileScheme)) location.remove_prefix(kFileScheme.size());
  const fs::path given(location);
  if (!given.is_absolute()) return The<AssetFolder>().Path(location);
  const fs::path root = fs::absolute(Runtime::Current().Options().assetFolder).lexically_normal();
  // The comparison goes by whole path components after "." and ".." are folded, so /app/assets2/x
  // gives "../assets2/x" and is refused although its text begins like the root.
  const fs::path inside = given.lexically_normal().lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") {
    throw Error("\"{0}\" is not a path inside {1}", location, root.string());
  }
  return The<AssetFolder>().Path(inside.string());
}

// 32 lower-case hex digits, shaped as a random (version 4) GUID.
std::string NewRandomId() {
  constexpr std::size_t kVersionByte = 6;
  constexpr std::size_t kVariantByte = 8;
  // Two 64-bit draws fill the 16 bytes, the lowest byte of each draw first.
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t bits = The<Random>().Bits();
    for (std::size_t j = 0; j < sizeof bits; ++j, bits >>= 8) bytes[i + j] = static_cast<std::uint8_t>(bits);
  }
  // The high half of byte 6 becomes 4 and the top two bits of byte 8 become 10. In the hex text
  // the 13th digit is therefore 4 and the 17th is 8, 9, a or b; the other 122 bits stay random.
  bytes[kVersionByte] = (bytes[kVersionByte] & 0x0F) | 0x40;
  bytes[kVariantByte] = (bytes[kVariantByte] & 0x3F) | 0x80;
  std::string hex;
  for (const std::uint8_t byte : bytes) hex += ToText(byte, "X2");
  return ToLower(hex);
}

// "pic.png" becomes "pic", a new random id, then ".png"; the folder stays.
std::string WithRandomName(std::string_view name) {
  // Only the last extension counts: "a.tar.gz" gets its id between ".tar" and ".gz". A name
  // without an extension, or one like ".png" that is nothing but a leading dot and letters, gets
  // the id at its end.
  const std::string extension = fs::path(name).extension().string();
  return Format("{0}{1}{2}", name.substr(0, name.size() - extension.size()), NewRandomId(), extension);
}

// The file's bytes in a new file, written atomically.
void CopyBytes(const fs::path& from, const fs::path& to) { WriteFileAtomically(to, ReadFile(from)); }

// Copies an asset to a path below the data folder. A failure goes to the log, and the answer is "".
std::string CopyAssetLogged(std::string_view from, std::string_view to) {
  // Both paths are worked out before the try block, so a bad location or target throws to the
  // caller, and only a failed read or write is logged and answered with "".
  const fs::path source = AssetLocation(from);
  const fs::path target = FileUtilities::GetWritablePath(to);
  try {
    CopyBytes(source, target);
  } catch (const std::exception& error) {
    LogError("{0}", error.what());
    return {};
  }
  return std::string(to);
}

// Goes by the extension: "pic.png.meta" matches, while a file called just ".meta" has no extension
// in std::filesystem's terms and does not.
bool IsMetaFile(const fs::directory_entry& entry) { return entry.path().extension() == kMetaExtension; }

// UTF-8 continuation bytes have the form 10xxxxxx, so their top two bits tell them from ASCII and
// lead bytes.
bool IsContinuationByte(char byte) { return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80; }

// The length of the UTF-8 character that ends the text.
std::size_t LastCharacterSize(std::string_view text) {
  // Steps back over continuation bytes to the lead byte: for a text ending in "é" (C3 A9), A9
  // raises the size to 2 and C3 stops the loop.
  std::size_t size = 1;
  while (size < text.size() && IsContinuationByte(text[text.size() - size])) ++size;
  // An empty text would otherwise answer 1, and the caller's subtraction would wrap around.
  return std::min(size, text.size());
}

}  // namespace

fs::path FileUtilities::GetWritablePath(std::string_view relative) { return The<DataFolder>().Path(relative); }

// A folder answers false, as does an empty path.
bool FileUtilities::IsFileExist(const fs::path& path, bool absolute) {
  return !path.empty() && fs::is_regular_file(Resolve(path, absolute));
}

std::optional<std::string> FileUtilities::LoadFile(const fs::path& path, bool absolute) {
  if (path.empty()) return std::nullopt;
  return ReadFileIfExists(Resolve(path, absolute));
}

std::optional<std::string> FileUtilities::LoadFileContent(const fs::path& path, bool absolute) {
  if (path.empty()) return std::nullopt;
  // Resolved outside the try block, so a path that leads out of the data folder throws instead of
  // reading as "".
  const fs::path full = Resolve(path, absolute);
  try {
    return ReadFileIfExists(full).value_or("");
  } catch (const std::exception& error) {
    LogError("{0}", error.what());
    return "";
  }
}

std::optional<fs::path> FileUtilities::SaveFile(std::string_view bytes, const fs::path& path, bool absolute) {
  if (path.empty()) return std::nullopt;
  const fs::path full = Resolve(path, absolute);
  WriteFileAtomically(full, bytes);
  return full;
}

void FileUtilities::DeleteFile(const fs::path& path, bool absolute) {
  if (path.empty()) return;
  const fs::path full = Resolve(path, absolute);
  try {
    // fs::remove would also delete an empty folder, so folders are turned away first.
    if (fs::is_directory(full)) throw Error("cannot delete {0}: it is a folder", full.string());
    std::error_code error;
    fs::remove(full, error);
    // Removing a file that is not there sets no error code, which is why a missing file passes
    // silently.
    if (error) throw Error("cannot delete {0}: {1}", full.string(), error.message());
  } catch (const std::exception& error) {
    LogError("{0}", error.what());
  }
}

void FileUtilities::Mkdir(std::string_view folder) {
  if (folder.empty()) return;
  const fs::path full = GetWritablePath(folder);
  std::error_code error;
  fs::create_directories(full, error);
  // A folder that already exists sets no error, so repeated calls do no harm.
  if (error) throw Error("cannot make the folder {0}: {1}", full.string(), error.message());
}

std::optional<std::string> FileUtilities::LoadFileWithPassword(const fs::path& path, std::string_view password,
                                                               bool absolute) {
  std::optional<std::string> stored = LoadFile(path, absolute);
  // Without a password the stored bytes are the content itself, which mirrors the save.
  if (!stored || password.empty()) return stored;
  const std::optional<std::string> cipher = FromBase64(*stored);
  if (!cipher) {
    LogWarning("{0} holds no enciphered text", path.string());
    return std::nullopt;
  }
  return EncryptionHelper::TryDecrypt(*cipher, password, kFileSalt);
}

std::optional<fs::path> FileUtilities::SaveFileWithPassword(std::string_view content, const fs::path& path,
                                                            std::string_view password, bool absolute) {
  if (password.empty()) return SaveFile(content, path, absolute);
  const std::string cipher = EncryptionHelper::Encrypt(content, password, kFileSalt);
  // A ciphertext is never empty: the helper has logged why it made none.
  if (cipher.empty()) return std::nullopt;
  // The ciphertext is arbitrary bytes; Base64 makes it plain text, and the load must decode it
  // before deciphering.
  return SaveFile(ToBase64(cipher), path, absolute);
}

void FileUtilities::SerializeObjectToFile(std::string_view text, std::string_view fileName) {
  std::string value(text);
  WriteFileAtomically(GetWritablePath(fileName), WriteNrbf(value).Stream());
}

std::optional<std::string> FileUtilities::DeserializeObjectFromFile(std::string_view fileName) {
  const std::optional<std::string> bytes = ReadFileIfExists(GetWritablePath(fileName));
  if (!bytes) return std::nullopt;
  std::string text;
  ReadNrbf(*bytes, text);
  return text;
}

void FileUtilities::ReadAndWriteFile2(std::string_view fileName) {
  SerializeObjectToFile(The<AssetFolder>().Read(fileName), fileName);
}

void FileUtilities::WriteTxtFile(std::string_view fileName) { ReadAndWriteFile2(fileName); }

void FileUtilities::ReadAndWriteFile(std::string_view fileName) {
  const std::string text = The<AssetFolder>().Read(fileName);
  // Whatever precedes the first brace is skipped, such as a byte order mark.
  const std::size_t start = text.find('{');
  if (start == std::string::npos) throw Error("the asset {0} holds no JSON object", fileName);
  const std::string_view object = std::string_view(text).substr(start);
  // The last character goes whatever it is, so the asset must carry one after its closing brace:
  // from "xx{"a":1};" the file receives "{"a":1}". The cut is by character, not byte, so a
  // trailing multi-byte character goes whole.
  SerializeObjectToFile(object.substr(0, object.size() - LastCharacterSize(object)), fileName);
}

void FileUtilities::ReadAndWriteLanguageTextFiles() {
  // Reads the copy in the data folder, not the asset, so the languages file must have been written
  // there in the one-text format before this runs.
  const std::optional<std::string> json = DeserializeObjectFromFile(AppConstants::LocalFileLanguages);
  if (!json) throw Error("there is no languages file {0}", AppConstants::LocalFileLanguages);
  for (const Language& language : FromJson<LanguageCollection>(*json).Languages) {
    // The same relative name serves as asset and target. A missing asset throws here and leaves
    // the files of the languages before it written.
    WriteTxtFile(Format(kLanguageFilePattern, AppConstants::FolderLanguages, language.Name));
  }
}

void FileUtilities::CopyFromPackageAssetsAsBinary(std::string_view fileName) {
  CopyFromPackageAssetsAsBinary(fileName, fileName);
}

void FileUtilities::CopyFromPackageAssetsAsBinary(std::string_view from, std::string_view to) {
  const std::string bytes = The<AssetFolder>().Read(from);
  // An empty target writes nothing and raises no error, since SaveFile's answer is dropped.
  SaveFile(bytes, std::string(to));
}

std::string FileUtilities::CopyFileFromPackageAssetsAndroid(std::string_view from, std::string_view to,
                                                            bool /*randomName*/) {
  if (from.empty()) return std::string(from);
  return CopyAssetLogged(from, to);
}

std::string FileUtilities::CopyFileFromPackageAssets(std::string_view from, std::string_view to, bool randomName) {
  if (from.empty()) return std::string(from);
  // The answer is the name actually used, random id included, and it is the caller's only way to
  // find the copy again.
  return CopyAssetLogged(from, randomName ? WithRandomName(to) : std::string(to));
}

std::string FileUtilities::CopyFile(std::string_view from, std::string_view to, bool randomName) {
  if (from.empty()) return std::string(from);
  const std::string name = randomName ? WithRandomName(to) : std::string(to);
  CopyBytes(ResolveFull(fs::path(from)), GetWritablePath(name));
  return name;
}

void FileUtilities::CopyFilesRecursively(const fs::path& source, const fs::path& target) {
  // The recursive calls pass full paths, which this leaves unchanged; only the outermost call can
  // be relative to the data folder.
  const fs::path from = ResolveFull(source);
  const fs::path to = ResolveFull(target);
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.is_directory()) {
      const fs::path folder = to / entry.path().filename();
      // Made before descending, so that a folder without files appears in the copy too.
      fs::create_directories(folder);
      CopyFilesRecursively(entry.path(), folder);
    } else if (!IsMetaFile(entry)) {
      files.push_back(entry.path());
    }
  }
  // The files of a folder are copied after its subfolders, so a failure deeper down leaves this
  // level's files uncopied.
  for (const fs::path& file : files) CopyBytes(file, to / file.filename());
}

// The parameters are taken by value because the coroutine outlives the call's arguments once it
// suspends.
Task FileUtilities::CopyFiles(fs::path source, fs::path target, std::function<void(int)> progress) {
  const fs::path from = ResolveFull(source);
  const fs::path to = ResolveFull(target);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.is_directory() || IsMetaFile(entry)) continue;
    const auto copy = [file = entry.path(), to] { CopyBytes(file, to / file.filename()); };
    // One file at a time: the next copy starts when this one has finished. A failure ends the task
    // before progress is told, and earlier copies remain.
    co_await OnWorker(copy);
  }
  if (progress) progress(kCopiesDone);
}

std::string FileUtilities::Md5(std::string_view relative) {
  const std::optional<std::string> bytes = LoadFile(relative);
  // An empty file still has a digest; only a missing one, or an empty path, gives "".
  return bytes ? Md5Hex(*bytes) : "";
}

std::string FileUtilities::CreateMD5(std::string_view text) {
  std::string ascii;
  for (const char byte : text) {
    const auto unsignedByte = static_cast<std::uint8_t>(byte);
    // A character outside ASCII is one lead byte and its continuation bytes, and counts once.
    if (unsignedByte < 0x80) {
      ascii += byte;
    } else if (!IsContinuationByte(byte)) {
      ascii += '?';
    }
  }
  return ToUpper(Md5Hex(ascii));
}

std::string FileUtilities::SanitizeFileName(std::string_view name) {
  const auto isInvalid = [](char c) { return kInvalidFileNameCharacters.find(c) != std::string_view::npos; };
  std::string sanitized;
  // Each round replaces one whole run or copies one character: "a/b" gives "a_b", "a/.." gives
  // "a_", and "v1.0." gives "v1.0_", its inner dot kept.
  for (std::size_t at = 0; at < name.size();) {
    std::size_t invalidEnd = at;
    while (invalidEnd < name.size() && isInvalid(name[invalidEnd])) ++invalidEnd;
    std::size_t dotsEnd = invalidEnd;
    while (dotsEnd < name.size() && name[dotsEnd] == '.') ++dotsEnd;
    // Dots go with the run before them only at the end of the name, or before a line break that ends it.
    const bool endsName = dotsEnd == name.size() || (dotsEnd + 1 == name.size() && name[dotsEnd] == '\n');
    const std::size_t end = dotsEnd > invalidEnd && endsName ? dotsEnd : invalidEnd;
    if (end > at) {
      sanitized += '_';
      at = end;
    } else {
      sanitized += name[at++];
    }
  }
  return StripVietnameseAccent(sanitized);
}

std::string FileUtilities::StripVietnameseAccent(std::string_view text) {
  return StringExtensions::StripVietnameseAccent(text);
}

std::shared_ptr<const Texture> FileUtilities::GetCacheSprite(std::string_view relative, int /*width*/, int /*height*/) {
  // Only one slash is taken off; with it, the path would count as leading out of the data folder.
  // Nothing is kept between calls, so each one reads and decodes the file again.
  if (relative.starts_with('/')) relative.remove_prefix(1);
  return GetTexture(relative);
}

std::shared_ptr<const Texture> FileUtilities::GetTexture(std::string_view relative) {
  if (relative.empty()) return nullptr;
  const fs::path path = GetWritablePath(relative);
  const std::optional<std::string> bytes = ReadFileIfExists(path);
  if (!bytes) {
    LogInfo("Image URL: {0}", path.string());
    return nullptr;
  }
  return std::make_shared<const Texture>(DecodeBitmap(*bytes));
}

Task FileUtilities::LoadLocalTexture(std::string relative, std::function<void(std::shared_ptr<const Texture>)> loaded) {
  // The path is resolved outside the try block, so one that leads out of the data folder is not
  // logged like a failed load. The lambda owns the path while the worker uses it.
  const auto load = [path = GetWritablePath(relative)] {
    return std::shared_ptr<const Texture>(std::make_shared<const Texture>(DecodeBitmap(ReadFile(path))));
  };
  std::shared_ptr<const Texture> texture;
  try {
    texture = co_await OnWorker(load);
  } catch (const std::exception& error) {
    LogError("{0}", error.what());
    // After a failure `loaded` is not called at all, so a caller waiting on it hears nothing.
    co_return;
  }
  // Called outside the try block, so an exception from the callback is not logged as a failed
  // load.
  if (loaded) loaded(std::move(texture));
}

}  // namespace quorbit
