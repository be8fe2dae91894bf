#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/future.h"
#include "engine/serial/nrbf.h"

namespace quorbit::OrteliaGames::StorixModule {

// The steps that stores are made of. Each throws an Error when it fails.
struct StorixUtils {
  // The stream, followed by the zeros that fill the writer's buffer.
  template <class T>
  static std::string Serialize(const T& value) {
    // Writing only reads.
    return WriteNrbf(const_cast<T&>(value)).bytes;
  }

  template <class T>
  static T Deserialize(std::string_view bytes) {
    T value{};
    ReadNrbf(bytes, value);
    return value;
  }

  // No bytes when there is no such file.
  static std::string ReadFromDisk(const std::filesystem::path& path);
  static Future<std::string> ReadFromDiskAsync(std::filesystem::path path);

  // The file of the store with this id.
  static std::filesystem::path GetPersistentPath(std::string_view id);

  // A key that is there already keeps its value.
  template <class Table>
  static void AddOrCreate(Table& table, const typename Table::key_type& key, typename Table::mapped_type value) {
    if (!table.contains(key)) table[key] = std::move(value);
  }
};

// What is in a store, for people to read, given the bytes of its file or the Base64 text of its preferences entry.
Node ViewStore(std::string_view stored);

}  // namespace quorbit::OrteliaGames::StorixModule
