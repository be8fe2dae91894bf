#include "platform/local/journal.h"

#include <fstream>

#include "engine/core/data_folder.h"
#include "engine/core/json.h"

namespace quorbit {

void JournalEntry::Describe(Type<JournalEntry>& type) {
  type.Field("t", &JournalEntry::t)
      .Field("service", &JournalEntry::service)
      .Field("name", &JournalEntry::name)
      .Field("params", &JournalEntry::params);
}

Journal::Journal() : path(The<DataFolder>().Path("journal.jsonl")) {
  // Otherwise the next entry would join a line that a crash cut short, and be lost with it.
  const std::string text = ReadFileIfExists(path).value_or("");
  if (!text.empty() && !text.ends_with('\n')) std::ofstream(path, std::ios::app) << '\n';
}

void Journal::Write(std::string service, std::string name, Node params) {
  const double now = The<Clock>().UtcNow().UnixSeconds();
  const std::string line = ToJson(JournalEntry{now, std::move(service), std::move(name), std::move(params)}) + '\n';

  const std::lock_guard lock(mutex);
  std::ofstream file(path, std::ios::app);
  if (!(file << line << std::flush)) return LogWarning("Cannot write to {0}", path.string());
  if (std::cmp_greater(std::streamoff(file.tellp()), kSizeCap)) DropOlderHalf();
}

std::vector<JournalEntry> Journal::Read(std::string_view service) const {
  const std::lock_guard lock(mutex);
  std::vector<JournalEntry> entries;
  for (const std::string& line : Split(ReadFileIfExists(path).value_or(""), '\n')) {
    try {
      auto entry = FromJson<JournalEntry>(line);
      if (service.empty() || entry.service == service) entries.push_back(std::move(entry));
    } catch (const Error&) {
      continue;
    }
  }
  return entries;
}

void Journal::DropOlderHalf() {
  const std::string text = ReadFile(path);
  WriteFileAtomically(path, std::string_view(text).substr(text.find('\n', text.size() / 2) + 1));
}

}  // namespace quorbit
