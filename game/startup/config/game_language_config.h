#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"

namespace quorbit {

// One of the game's languages and its file.
struct Language {
  static void Describe(Type<Language>& type);
  bool operator==(const Language& other) const { return Name == other.Name && Md5Hash == other.Md5Hash; }

  std::string Name;         // As the localisation knows it: "Turkish".
  std::string Original;     // As it calls itself: "Türkçe".
  std::string Md5Hash;      // Of the file.
  std::string StoragePath;  // Of the file, below the data folder.
};

struct LanguageCollection {
  static void Describe(Type<LanguageCollection>& type);

  std::vector<Language> Languages;
};

// The list of the game's languages. A remote "GameLanguageList" takes the packaged one's place at the next start.
class GameLanguageConfig : public Asset {
 public:
  static void Describe(Type<GameLanguageConfig>& type);

  LanguageCollection Translate;
  std::string LanguagesJson;
};

}  // namespace quorbit

template <>
struct std::hash<quorbit::Language> {
  std::size_t operator()(const quorbit::Language& language) const {
    return std::hash<std::string>()(language.Name) * 31 ^ std::hash<std::string>()(language.Md5Hash);
  }
};
