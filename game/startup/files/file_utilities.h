#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "game/startup/utilities/string_extensions.h"

namespace quorbit {

// The game's toolbox for files: bytes, texts and JSON objects below the data folder, files that hold one text in the
// serialiser's format, copies out of the packaged assets, folder copies, digests, safe file names and pictures.
//
// A relative path lies below the data folder, and one that would lead out of it ("../x", "/x") throws an Error in
// every operation, including those that otherwise only log their failures. With `absolute` set, a path is taken as
// it stands. Every write is atomic: a file holds its old contents or its new ones, never a mixture.
struct FileUtilities {
  // Replacement letters first, then the accented letters that each of them replaces: the table of the text tools.
  static constexpr const auto& VietnameseSigns = StringExtensions::VietnameseSigns;

  // Bytes and texts. An empty path is a file that is not there.

  static std::filesystem::path GetWritablePath(std::string_view relative);
  static bool IsFileExist(const std::filesystem::path& path, bool absolute = false);
  // Empty for a missing file.
  static std::optional<std::string> LoadFile(const std::filesystem::path& path, bool absolute = false);
  // Empty only for an empty path: a missing or unreadable file reads as "", and the log says why it was unreadable.
  static std::optional<std::string> LoadFileContent(const std::filesystem::path& path, bool absolute = false);
  // Makes the folders on the way. The full path, or nothing for an empty path.
  static std::optional<std::filesystem::path> SaveFile(std::string_view bytes, const std::filesystem::path& path,
                                                       bool absolute = false);
  // A missing file is no error; any other failure goes to the log.
  static void DeleteFile(const std::filesystem::path& path, bool absolute = false);
  static void Mkdir(std::string_view folder);

  // With a password, the file holds the Base64 text of the content enciphered by EncryptionHelper. The load is empty
  // for a missing file, and for one that does not decipher under the password; the save writes nothing and answers
  // nothing when the content cannot be enciphered.
  static std::optional<std::string> LoadFileWithPassword(const std::filesystem::path& path, std::string_view password,
                                                         bool absolute = false);
  static std::optional<std::filesystem::path> SaveFileWithPassword(std::string_view content,
                                                                   const std::filesystem::path& path,
                                                                   std::string_view password, bool absolute = false);

  // Files of one text in the serialiser's format, below the data folder. The load is empty for a missing file, and
  // throws for a file that holds anything but one text.
  static void SerializeObjectToFile(std::string_view text, std::string_view fileName);
  static std::optional<std::string> DeserializeObjectFromFile(std::string_view fileName);

  // Copies out of the packaged assets. They throw, and leave the target as it was, when the asset is missing or
  // cannot be read.

  // The asset's text as a one-text file of the same name.
  static void ReadAndWriteFile2(std::string_view fileName);
  static void WriteTxtFile(std::string_view fileName);
  // The same for the JSON object of a text that may have other bytes around it: from the first "{" on, without the
  // last character.
  static void ReadAndWriteFile(std::string_view fileName);
  // The packaged text of each language named by the languages file, written as a one-text file.
  static void ReadAndWriteLanguageTextFiles();
  static void CopyFromPackageAssetsAsBinary(std::string_view fileName);
  static void CopyFromPackageAssetsAsBinary(std::string_view from, std::string_view to);

  // `from` is an asset's name, or its full path inside the assets (a "file://" address too); `to` is below the data
  // folder. They copy the bytes, log a failure and answer "" for it, and otherwise answer `to`. An empty `from` is
  // answered at once. The Android form never renames; with `randomName`, the other puts a new random id between the
  // name and its extension: "pic.png" becomes "pic0f3a….png".
  static std::string CopyFileFromPackageAssetsAndroid(std::string_view from, std::string_view to,
                                                      bool randomName = false);
  static std::string CopyFileFromPackageAssets(std::string_view from, std::string_view to, bool randomName = false);
  // The same for a file of the device: a full path, or one below the data folder. Failures throw.
  static std::string CopyFile(std::string_view from, std::string_view to, bool randomName = false);

  // JSON files of any type that reflection knows; the password works as above.
  template <class T>
  static std::optional<std::filesystem::path> SerializeObjectToFile(const T& object, std::string_view fileName,
                                                                    std::string_view password, bool absolute) {
    return SaveFileWithPassword(ToJson(object), fileName, password, absolute);
  }

  template <class T>
  static std::optional<T> DeserializeObjectFromFile(std::string_view fileName, std::string_view password,
                                                    bool absolute) {
    if (!IsFileExist(fileName, absolute)) {
      LogInfo("{0} not exist, returning null", fileName);
      return std::nullopt;
    }
    const std::optional<std::string> text = LoadFileWithPassword(fileName, password, absolute);
    if (!text) return std::nullopt;
    return DeserializeObjectFromText<T>(*text);
  }

  // Empty for an empty text; bad JSON throws.
  template <class T>
  static std::optional<T> DeserializeObjectFromText(std::string_view text) {
    if (text.empty()) {
      LogWarning("Trying to de-serialize object from empty text T_T, wtf man?");
      return std::nullopt;
    }
    return FromJson<T>(text);
  }

  // Folders are full paths, or paths below the data folder. Files named ".meta" stay behind, and copies overwrite.
  static void CopyFilesRecursively(const std::filesystem::path& source, const std::filesystem::path& target);
  // The files at the top of `source`, read and written on the worker; then `progress` is told 100.
  static Task CopyFiles(std::filesystem::path source, std::filesystem::path target, std::function<void(int)> progress);

  // The file's MD5 as 32 lower-case hex digits, or "" when it is missing.
  static std::string Md5(std::string_view relative);
  // The text's MD5 as 32 upper-case hex digits, with each character outside ASCII counted as "?".
  static std::string CreateMD5(std::string_view text);
  // Each run of characters that a file name may not hold, and dots at the end, become "_"; accents are stripped.
  static std::string SanitizeFileName(std::string_view name);
  // Vietnamese letters lose their marks: "Đà Nẵng" becomes "Da Nang". Other letters stay as they are.
  static std::string StripVietnameseAccent(std::string_view text);

  // Pictures below the data folder, as the images draw them. PNG and JPEG files give their own size; a damaged one
  // throws. They are empty for an empty path, and for a missing file, which the log names.
  // The cache's paths may begin with one "/". The file sets the size, whatever `width` and `height` ask.
  static std::shared_ptr<const Texture> GetCacheSprite(std::string_view relative, int width, int height);
  static std::shared_ptr<const Texture> GetTexture(std::string_view relative);
  // Reads and decodes on the worker, then hands the picture to `loaded`; a failure goes to the log instead.
  static Task LoadLocalTexture(std::string relative, std::function<void(std::shared_ptr<const Texture>)> loaded);
};

}  // namespace quorbit
