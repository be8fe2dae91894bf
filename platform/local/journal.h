#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

namespace quorbit {

struct JournalEntry {
  static void Describe(Type<JournalEntry>& type);

  double t = 0;  // Seconds since 1970, UTC.
  std::string service;
  std::string name;
  Node params;
};

// What the local services were asked to send or do: journal.jsonl in the data folder, one JSON object a line.
// Any thread of the runtime may write.
class Journal {
 public:
  // A journal that outgrows this loses its older half.
  static constexpr std::uintmax_t kSizeCap = 2 << 20;

  Journal();

  void Write(std::string service, std::string name, Node params = Node::Map());

  // The entries of one service, or of all. A line that a crash cut short is passed over.
  std::vector<JournalEntry> Read(std::string_view service = {}) const;

 private:
  void DropOlderHalf();

  const std::filesystem::path path;
  mutable std::mutex mutex;
};

}  // namespace quorbit
